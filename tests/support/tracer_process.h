#pragma once

// The real quorastel-trace started from a Qt test, as a user starts it from
// a terminal, and the comparison of its pictures with the window's.

#include "sim/beam_hits.h"
#include "view/controls.h"

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace quorastel::fixtures {

struct TracerOutcome
{
    QString
        failure; // empty if it ran cleanly: status 0, nothing but warnings on the standard error
    QByteArray output;    // its standard output
    QStringList warnings; // its lines "quorastel-trace: warning: ..."
};

// Runs `program` with `arguments`, without a display or a chosen platform,
// which its --png must not need.
inline TracerOutcome RunTracer(const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    QProcess tracer;
    tracer.setProcessEnvironment(environment);
    tracer.start(program, arguments);
    if (!tracer.waitForFinished(60000) || tracer.exitStatus() != QProcess::NormalExit)
        return {QStringLiteral("quorastel-trace did not finish"), {}, {}};
    QStringList errors =
        QString::fromLocal8Bit(tracer.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    TracerOutcome outcome{{}, tracer.readAllStandardOutput(), {}};
    outcome.warnings =
        errors.filter(QRegularExpression(QStringLiteral("^quorastel-trace: warning: ")));
    errors.removeIf([](const QString &line) {
        return line.startsWith(QStringLiteral("quorastel-trace: warning: "));
    });
    if (tracer.exitCode() != 0 || !errors.isEmpty())
        outcome.failure = QStringLiteral("quorastel-trace ended with %1: %2")
                              .arg(tracer.exitCode())
                              .arg(errors.join('\n'));
    return outcome;
}

// The tracer's options for the window's slider positions and the target's
// top in the window.
inline QStringList TracerSettings(int field, int dispersion, int divergence, int targetWindowTop)
{
    const auto thousandths = [](int position) {
        return QString::number(SliderValue(position), 'f', 3);
    };
    return {QStringLiteral("--field"),      thousandths(field),
            QStringLiteral("--dispersion"), thousandths(dispersion),
            QStringLiteral("--divergence"), thousandths(divergence),
            QStringLiteral("--target-top"), QString::number(TargetTopInPicture(targetWindowTop))};
}

// The hits at each field slider position of the tracer's --scan `output`
// (the columns p1 to p5), and the count of those that looped.
struct ScannedCurve
{
    std::vector<HitMask> hits;
    std::vector<int> loops;
};

inline ScannedCurve ScanRows(const QByteArray &output)
{
    ScannedCurve curve;
    const QList<QByteArray> lines = output.trimmed().split('\n');
    for (qsizetype row = 1; row < lines.size(); ++row) {
        const QList<QByteArray> cells = lines[row].split(',');
        HitMask mask = 0;
        for (int particle = 0; particle < kParticleCount; ++particle)
            mask |= cells[2 + particle] == "1" ? ParticleBit(particle) : 0;
        curve.hits.push_back(mask);
        curve.loops.push_back(cells[7].toInt());
    }
    return curve;
}

// Empty if the two images have the same size and pixels; otherwise where
// they first differ, and in how many pixels.
inline QString ImageDifference(const QImage &actualImage, const QImage &expectedImage)
{
    const QImage actual = actualImage.convertToFormat(QImage::Format_RGB32);
    const QImage expected = expectedImage.convertToFormat(QImage::Format_RGB32);
    if (actual.size() != expected.size())
        return QStringLiteral("%1 x %2 pixels, not %3 x %4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    if (actual == expected)
        return {};
    int count = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)")
        .arg(count)
        .arg(first.x())
        .arg(first.y());
}

} // namespace quorastel::fixtures
