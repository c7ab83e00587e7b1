#include "Unit1.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    quorastel::InstallGermanTranslations(application);
    TForm1 Form1;
    Form1.showMaximized();
    return application.exec();
}
