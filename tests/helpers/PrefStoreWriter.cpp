// Child process for the durability test: writes one preference, reports it, then waits to be
// killed without any chance to flush or close.
#include "platform/PrefStore.h"

#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    if (argc < 4) {
        return 2;
    }
    lantern::PrefStore prefs(QString::fromLocal8Bit(argv[1]));
    prefs.setInt(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt());
    std::printf("written\n");
    std::fflush(stdout);
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}
