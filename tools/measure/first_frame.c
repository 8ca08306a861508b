/* first_frame: starts a program and prints how many milliseconds pass until
 * its window on the X display shows something other than black, then ends the
 * program (SIGTERM). Used by measure_window.sh; the window is found by the
 * _NET_WM_PID property of a top-level window, read back with XGetImage. */
#define _DEFAULT_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double seconds(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* A window that is not mapped yet answers XGetImage with an error: ignored. */
static int ignoreErrors(Display *display, XErrorEvent *error) {
    (void)display;
    (void)error;
    return 0;
}

static long windowPid(Display *display, Window window, Atom pidAtom) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = NULL;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success && data && count == 1 && format == 32)
        pid = (long)*(unsigned long *)data;
    if (data) XFree(data);
    return pid;
}

static int viewable(Display *display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

/* The shown top-level window (or a child of one, under a window manager) of
 * pid: SDL also makes windows that are never mapped. */
static Window findWindow(Display *display, Window parent, Atom pidAtom, pid_t pid, int depth) {
    Window root, up, *children = NULL, found = 0;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        if (windowPid(display, children[i], pidAtom) == (long)pid && viewable(display, children[i]))
            found = children[i];
        else if (depth > 0)
            found = findWindow(display, children[i], pidAtom, pid, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

static int showsSomething(Display *display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return 0;
    XImage *image = XGetImage(display, window, 0, 0, (unsigned)attributes.width, (unsigned)attributes.height,
                              AllPlanes, ZPixmap);
    if (!image) return 0;
    int lit = 0;
    for (int y = 0; y < image->height && !lit; y += 2)
        for (int x = 0; x < image->width && !lit; ++x)
            if ((XGetPixel(image, x, y) & 0xffffff) != 0) lit = 1;
    XDestroyImage(image);
    return lit;
}

int main(int argc, char **argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: first_frame PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "first_frame: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const double start = seconds();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 1;
    while (seconds() - start < 10) {
        if (waitpid(child, NULL, WNOHANG) == child) {
            fprintf(stderr, "first_frame: the program ended before showing anything\n");
            return 1;
        }
        /* Searched afresh each time: a window may be replaced by another. */
        const Window window = findWindow(display, DefaultRootWindow(display), pidAtom, child, 2);
        if (window && showsSomething(display, window)) {
            printf("%.1f\n", (seconds() - start) * 1000.0);
            status = 0;
            break;
        }
        nanosleep(&(struct timespec){0, 500000}, NULL);
    }
    if (status != 0) fprintf(stderr, "first_frame: nothing shown within 10 s\n");
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    XCloseDisplay(display);
    return status;
}
