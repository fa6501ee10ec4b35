// A person with exact hands, for the end-to-end timing check: watches a
// band of the X screen many thousand times a second, and when a stimulus of
// the given colour appears there, presses a key a known delay later through
// XTest. The key is the left one when the stimulus's pixels in the band lie
// left of its middle (an arrow's head pointing left), else the right one.
// Each press is printed as one line:
//   press <n> detect_ns <t> press_ns <t> key <left|right> fresh <0|1>
// on CLOCK_MONOTONIC, the clock the X server stamps its events with.
//
//   kelvara_rtprobe --region X,Y,W,H --colour RRGGBB --trials N
//                   [--delay MIN,MAX] [--keys f,j] [--tolerance T] [--timeout S]
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>

namespace {

long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Sleeps most of the way and spins the last stretch: a press lands within
// microseconds of its time.
void waitUntil(long long targetNs)
{
    const long long coarse = targetNs - 1000000;
    if (coarse > nowNs()) {
        timespec ts{coarse / 1000000000LL, coarse % 1000000000LL};
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr);
    }
    while (nowNs() < targetNs) {
    }
}

struct Options {
    int x = 0, y = 0, w = 0, h = 0;
    unsigned colour = 0;
    int tolerance = 40;
    int trials = 0;
    int delayMin = 200, delayMax = 600;
    std::string leftKey = "f", rightKey = "j";
    int timeoutS = 300;
};

bool parse(int argc, char **argv, Options &o)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char *v = argv[i + 1];
        if (name == "--region") {
            if (std::sscanf(v, "%d,%d,%d,%d", &o.x, &o.y, &o.w, &o.h) != 4)
                return false;
        } else if (name == "--colour") {
            o.colour = unsigned(std::strtoul(v, nullptr, 16));
        } else if (name == "--tolerance") {
            o.tolerance = std::atoi(v);
        } else if (name == "--trials") {
            o.trials = std::atoi(v);
        } else if (name == "--delay") {
            if (std::sscanf(v, "%d,%d", &o.delayMin, &o.delayMax) != 2)
                return false;
        } else if (name == "--keys") {
            const std::string keys = v;
            const auto comma = keys.find(',');
            if (comma == std::string::npos)
                return false;
            o.leftKey = keys.substr(0, comma);
            o.rightKey = keys.substr(comma + 1);
        } else if (name == "--timeout") {
            o.timeoutS = std::atoi(v);
        } else {
            return false;
        }
    }
    return o.w > 0 && o.h > 0 && o.trials > 0 && o.delayMin > 0 && o.delayMax >= o.delayMin;
}

bool near(unsigned long pixel, unsigned colour, int tolerance)
{
    const int dr = int((pixel >> 16) & 0xff) - int((colour >> 16) & 0xff);
    const int dg = int((pixel >> 8) & 0xff) - int((colour >> 8) & 0xff);
    const int db = int(pixel & 0xff) - int(colour & 0xff);
    return std::abs(dr) <= tolerance && std::abs(dg) <= tolerance && std::abs(db) <= tolerance;
}

} // namespace

int main(int argc, char **argv)
{
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: %s --region X,Y,W,H --colour RRGGBB --trials N [--delay MIN,MAX] [--keys "
                     "f,j] [--tolerance T] [--timeout S]\n",
                     argv[0]);
        return 2;
    }
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XShmQueryExtension(dpy) || !XTestQueryExtension(dpy, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "the X server lacks MIT-SHM or XTEST\n");
        return 2;
    }
    const int screen = DefaultScreen(dpy);
    const Window root = RootWindow(dpy, screen);
    XShmSegmentInfo shm{};
    XImage *image = XShmCreateImage(dpy, DefaultVisual(dpy, screen), unsigned(DefaultDepth(dpy, screen)), ZPixmap,
                                    nullptr, &shm, unsigned(o.w), unsigned(o.h));
    shm.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(image->height), IPC_CREAT | 0600);
    shm.shmaddr = image->data = static_cast<char *>(shmat(shm.shmid, nullptr, 0));
    shm.readOnly = False;
    XShmAttach(dpy, &shm);
    XSync(dpy, False);
    shmctl(shm.shmid, IPC_RMID, nullptr);

    const KeyCode left = XKeysymToKeycode(dpy, XStringToKeysym(o.leftKey.c_str()));
    const KeyCode right = XKeysymToKeycode(dpy, XStringToKeysym(o.rightKey.c_str()));
    // Focus follows the pointer without a window manager: it rests on the
    // band, inside the program's window.
    XTestFakeMotionEvent(dpy, screen, o.x + o.w / 2, o.y + o.h / 2, CurrentTime);
    XSync(dpy, False);

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delay(o.delayMin, o.delayMax);
    const long long deadline = nowNs() + o.timeoutS * 1000000000LL;
    // A stimulus already there at the first look was not seen to appear:
    // its press is marked not fresh (its onset is unknown).
    bool shown = false, looked = false;
    int presses = 0;
    const int middle = o.w / 2;
    while (presses < o.trials && nowNs() < deadline) {
        XShmGetImage(dpy, root, image, o.x, o.y, AllPlanes);
        const long long seen = nowNs();
        int count = 0, leftOfMiddle = 0;
        for (int y = 0; y < o.h; ++y)
            for (int x = 0; x < o.w; ++x)
                if (near(XGetPixel(image, x, y), o.colour, o.tolerance)) {
                    ++count;
                    leftOfMiddle += x < middle;
                }
        const bool now = count >= 4;
        if (now && !shown) {
            const bool isLeft = 2 * leftOfMiddle > count;
            const long long target = seen + delay(random) * 1000000LL;
            waitUntil(target);
            const long long before = nowNs();
            XTestFakeKeyEvent(dpy, isLeft ? left : right, True, CurrentTime);
            XSync(dpy, False);
            const long long after = nowNs();
            XTestFakeKeyEvent(dpy, isLeft ? left : right, False, CurrentTime);
            XSync(dpy, False);
            ++presses;
            std::printf("press %d detect_ns %lld press_ns %lld key %s fresh %d\n", presses, seen, (before + after) / 2,
                        isLeft ? "left" : "right", looked ? 1 : 0);
            std::fflush(stdout);
        }
        shown = now;
        looked = true;
        // A breath between looks: still over ten thousand a second.
        timespec pause{0, 20000};
        nanosleep(&pause, nullptr);
    }
    XShmDetach(dpy, &shm);
    shmdt(shm.shmaddr);
    image->data = nullptr; // the segment's, not the image's
    XDestroyImage(image);
    XCloseDisplay(dpy);
    return presses == o.trials ? 0 : 1;
}
