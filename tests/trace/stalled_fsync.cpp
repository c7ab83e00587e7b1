// Preloaded into a program under test (LD_PRELOAD): every fsync waits until
// a signal ends the program, so that a test may stop it at the moment when
// a file is half written.

#include <unistd.h>

extern "C" int fsync(int)
{
    for (;;)
        ::pause();
}
