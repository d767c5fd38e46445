// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
/*
 * latency_probe: how long a program takes to show what one input event did, seen from the X
 * server: from the moment the event is sent with XTEST to the first DAMAGE event that the
 * program's drawing raises on its window (or the first map of a new top-level window).
 *
 *   latency_probe            (on $DISPLAY; commands on standard input, one a line)
 *
 * Every command is answered with one line on standard output: "ok", "ms ..." for a timed one,
 * or "fail REASON" (the probe goes on reading). Numbers are decimal, window ids also 0x-hex;
 * coordinates of move are the screen's, rectangles X Y W H the watched window's own.
 *
 *   watch WINDOW                 from now on, report the damage of WINDOW
 *   settle MS                    the quiet a timed command waits for first (default 50 ms):
 *                                no damage on the watched window for MS ms, within 5 s
 *   move X Y                     move the pointer to (X, Y)
 *   button N down|up             press or release pointer button N
 *   key KEYSYM down|up           press or release the key of an X keysym name (5, Escape, F2)
 *   paint INPUT X Y W H TIMEOUT  settle; send INPUT; wait up to TIMEOUT ms for damage of the
 *                                watched window that meets the rectangle. Answers "ms T"
 *   map INPUT TIMEOUT            settle; send INPUT; wait up to TIMEOUT ms for the map of a new
 *                                top-level window (its frame, under a window manager), then up
 *                                to TIMEOUT ms for the first damage of the window the manager
 *                                framed. Answers "ms MAPPED PAINTED" (PAINTED "-" if unseen)
 *   ticks INPUT PID SKIP FIRST LAST TIMEOUT
 *                                settle; send INPUT (a key is released at once); then count the
 *                                bursts of damage of the watched window (a burst ends after the
 *                                settle time with no damage), passing over damage in the first
 *                                SKIP ms; read the on-CPU time of process PID (every thread)
 *                                when burst FIRST has ended and when burst LAST has, or the
 *                                blinking is seen to end before: a new top-level window mapped
 *                                (the game's question after its last tick) or a new title of the
 *                                watched window (the bare reference's, after its last tick) ends
 *                                the count with the burst in progress, if any, and fails it when
 *                                FIRST is the last. Ticks drawn together, as on a busy machine,
 *                                make fewer bursts than ticks. TIMEOUT only bounds a hang.
 *                                Answers "ms CPU INTERVAL BURSTS": CPU ms and ms between the
 *                                ends, per burst from the end of FIRST to that of the last
 *                                counted, and the number of that last (LAST, or fewer when the
 *                                blinking ended first)
 *   quit                         end
 *
 * INPUT is key:KEYSYM (a press; the release follows the answer) or release:N (the release of
 * pointer button N, pressed before with button). T, MAPPED and PAINTED are CLOCK_MONOTONIC
 * milliseconds from just before the input request is written to the reception of the event.
 *
 * With LATENCY_PROBE_TRACE=1 in the environment, every damage event a timed command receives is
 * also written to standard error: its time, window and rectangle.
 *
 * Exit status: 0 after quit or the end of the input; 1 without a display or with a server that
 * lacks XTEST or DAMAGE.
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>

enum { LINE_MAX_LEN = 512, SETTLE_LIMIT_MS = 5000 };

static Display* dpy;
static Window root;
static int damage_event_base;
static Window watched = None;
static Damage watched_damage = None;
static double settle_ms = 50.0;
static int trace;
static Atom net_wm_name; /* with WM_NAME, where a window's title changes */

/* A window may go while it is watched (a dialog closing): its errors are not fatal. */
static int ignore_error(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1000.0 + (double)ts.tv_nsec / 1.0e6;
}

/* Waits until an event is queued or the deadline passes; returns 0 at the deadline. */
static int wait_event(double deadline) {
    while (XPending(dpy) == 0) {
        const double left = deadline - now_ms();
        if (left <= 0)
            return 0;
        struct pollfd pfd = {.fd = ConnectionNumber(dpy), .events = POLLIN, .revents = 0};
        const int wait = left < 1.0 ? 1 : (int)left;
        if (poll(&pfd, 1, wait) < 0 && errno != EINTR)
            return 0;
        if (pfd.revents & (POLLERR | POLLHUP)) {
            fprintf(stderr, "latency_probe: lost the X connection\n");
            exit(1);
        }
    }
    return 1;
}

static int is_damage(const XEvent* ev) {
    return ev->type == damage_event_base + XDamageNotify;
}

/* With tracing on, writes a damage event received at `ms` after the input to standard error. */
static void trace_damage(const XEvent* ev, double ms) {
    if (!trace || !is_damage(ev))
        return;
    const XDamageNotifyEvent* d = (const XDamageNotifyEvent*)ev;
    fprintf(stderr, "latency_probe: %8.3f ms damage 0x%lx %d,%d %ux%u\n", ms, d->drawable,
            d->area.x, d->area.y, d->area.width, d->area.height);
}

/* Whether a damage event of the watched window meets the rectangle (x, y, w, h). */
static int damage_meets(const XEvent* ev, int x, int y, int w, int h) {
    const XDamageNotifyEvent* d = (const XDamageNotifyEvent*)ev;
    if (d->drawable != watched)
        return 0;
    return d->area.x < x + w && x < d->area.x + d->area.width && d->area.y < y + h &&
           y < d->area.y + d->area.height;
}

/* Waits until the watched window has had no damage for settle_ms; 0 if it never settles. */
static int settle(void) {
    const double limit = now_ms() + SETTLE_LIMIT_MS;
    double quiet_since = now_ms();
    for (;;) {
        const double quiet_until = quiet_since + settle_ms;
        if (!wait_event(quiet_until < limit ? quiet_until : limit))
            return now_ms() >= quiet_until;
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (is_damage(&ev) && ((XDamageNotifyEvent*)&ev)->drawable == watched)
            quiet_since = now_ms();
    }
}

static int parse_window(const char* text, Window* out) {
    char* end = NULL;
    errno = 0;
    const unsigned long value = strtoul(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0' || value == 0)
        return 0;
    *out = (Window)value;
    return 1;
}

static KeyCode keycode_of(const char* name) {
    const KeySym sym = XStringToKeysym(name);
    return sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
}

/* An input as the timed commands name it. */
typedef struct {
    int is_key;
    unsigned int code; /* keycode or button */
} Input;

static int parse_input(const char* text, Input* input) {
    if (strncmp(text, "key:", 4) == 0) {
        input->is_key = 1;
        input->code = keycode_of(text + 4);
        return input->code != 0;
    }
    if (strncmp(text, "release:", 8) == 0) {
        char* end = NULL;
        const long button = strtol(text + 8, &end, 10);
        input->is_key = 0;
        input->code = (unsigned int)button;
        return end != text + 8 && *end == '\0' && button >= 1 && button <= 5;
    }
    return 0;
}

/* Sends the input and returns the time just before it was written. */
static double send_input(const Input* input) {
    const double start = now_ms();
    if (input->is_key)
        XTestFakeKeyEvent(dpy, input->code, True, CurrentTime);
    else
        XTestFakeButtonEvent(dpy, input->code, False, CurrentTime);
    XFlush(dpy);
    return start;
}

/* After the answer: a key pressed by the input is released. */
static void finish_input(const Input* input) {
    if (input->is_key) {
        XTestFakeKeyEvent(dpy, input->code, False, CurrentTime);
        XSync(dpy, False);
    }
}

static void command_paint(const Input* input, int x, int y, int w, int h, double timeout) {
    if (!settle()) {
        printf("fail the window did not settle within %d ms\n", SETTLE_LIMIT_MS);
        return;
    }
    const double start = send_input(input);
    const double deadline = start + timeout;
    for (;;) {
        if (!wait_event(deadline)) {
            finish_input(input);
            printf("fail no damage at %d,%d %dx%d within %.0f ms\n", x, y, w, h, timeout);
            return;
        }
        XEvent ev;
        XNextEvent(dpy, &ev);
        trace_damage(&ev, now_ms() - start);
        if (is_damage(&ev) && damage_meets(&ev, x, y, w, h)) {
            const double painted = now_ms() - start;
            finish_input(input);
            printf("ms %.3f\n", painted);
            return;
        }
    }
}

static void command_map(const Input* input, double timeout) {
    if (!settle()) {
        printf("fail the window did not settle within %d ms\n", SETTLE_LIMIT_MS);
        return;
    }
    const double start = send_input(input);
    double deadline = start + timeout;
    double mapped = -1;
    Window framed = None; /* the client window a window manager reparented */
    Damage framed_damage = None;
    for (;;) {
        if (!wait_event(deadline))
            break;
        XEvent ev;
        XNextEvent(dpy, &ev);
        trace_damage(&ev, now_ms() - start);
        if (ev.type == ReparentNotify && ev.xreparent.event == root &&
            ev.xreparent.parent != root && framed == None && mapped < 0) {
            /* A window leaves the root for a frame: watch its drawing before it can draw. */
            framed = ev.xreparent.window;
            framed_damage = XDamageCreate(dpy, framed, XDamageReportRawRectangles);
            XFlush(dpy);
        } else if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect &&
                   ev.xmap.window != watched && mapped < 0) {
            mapped = now_ms() - start;
            if (framed == None)
                break; /* no window manager: the window mapped is the program's own */
            deadline = now_ms() + timeout;
        } else if (is_damage(&ev) && framed != None &&
                   ((XDamageNotifyEvent*)&ev)->drawable == framed && mapped >= 0) {
            const double painted = now_ms() - start;
            XDamageDestroy(dpy, framed_damage);
            finish_input(input);
            printf("ms %.3f %.3f\n", mapped, painted);
            return;
        }
    }
    if (framed_damage != None)
        XDamageDestroy(dpy, framed_damage);
    finish_input(input);
    if (mapped < 0)
        printf("fail no window mapped within %.0f ms\n", timeout);
    else
        printf("ms %.3f -\n", mapped);
}

/* Whether the event says the blinking is over: a new top-level window mapped, or a new title of
 * the watched window. */
static int ends_blinking(const XEvent* ev) {
    if (ev->type == MapNotify)
        return ev->xmap.event == root && !ev->xmap.override_redirect && ev->xmap.window != watched;
    return ev->type == PropertyNotify && ev->xproperty.window == watched &&
           (ev->xproperty.atom == XA_WM_NAME || ev->xproperty.atom == net_wm_name);
}

static double cpu_ms(clockid_t clock) {
    struct timespec ts;
    clock_gettime(clock, &ts);
    return (double)ts.tv_sec * 1000.0 + (double)ts.tv_nsec / 1.0e6;
}

/* Timers firing at a steady pace, each tick a burst of drawing: CPU time per burst between the
 * ends of bursts `first` and `last` (or the last before the blinking ended), counted after
 * `skip` ms. */
static void command_ticks(const Input* input, pid_t pid, double skip, int first, int last,
                          double timeout) {
    clockid_t clock;
    if (first < 1 || last <= first) {
        printf("fail bursts %d to %d\n", first, last);
        return;
    }
    if (clock_getcpuclockid(pid, &clock) != 0) {
        printf("fail no CPU clock for process %ld\n", (long)pid);
        return;
    }
    if (!settle()) {
        printf("fail the window did not settle within %d ms\n", SETTLE_LIMIT_MS);
        return;
    }
    const double start = send_input(input);
    finish_input(input); /* a key held would repeat */
    const double deadline = start + timeout;
    int bursts = 0;
    int in_burst = 0;
    int ended = 0;
    double last_damage = 0;
    double cpu_first = 0;
    double end_first = 0;
    double cpu_last = 0;
    double end_last = 0;
    while (bursts < last && !(ended && !in_burst)) {
        const double burst_end = last_damage + settle_ms;
        if (!wait_event(in_burst && burst_end < deadline ? burst_end : deadline)) {
            if (!in_burst || now_ms() < burst_end) {
                printf("fail %d of %d bursts of drawing within %.0f ms\n", bursts, last, timeout);
                return;
            }
            in_burst = 0;
            ++bursts;
            cpu_last = cpu_ms(clock);
            end_last = last_damage;
            if (bursts == first) {
                cpu_first = cpu_last;
                end_first = end_last;
            }
            continue;
        }
        XEvent ev;
        XNextEvent(dpy, &ev);
        trace_damage(&ev, now_ms() - start);
        if (is_damage(&ev) && ((XDamageNotifyEvent*)&ev)->drawable == watched &&
            now_ms() - start >= skip) {
            in_burst = 1;
            last_damage = now_ms();
        } else if (ends_blinking(&ev)) {
            ended = 1; /* the burst in progress, if any, is the last */
        }
    }
    if (bursts <= first) {
        printf("fail the blinking ended after %d bursts of drawing\n", bursts);
        return;
    }
    printf("ms %.4f %.1f %d\n", (cpu_last - cpu_first) / (bursts - first),
           (end_last - end_first) / (bursts - first), bursts);
}

/* Runs one command line; the answer is printed by the command. */
static int run_command(char* line) {
    char* words[8] = {0};
    int count = 0;
    for (char* save = NULL; count < 8;) {
        char* word = strtok_r(count == 0 ? line : NULL, " \t\r\n", &save);
        if (word == NULL)
            break;
        words[count++] = word;
    }
    if (count == 0) {
        printf("fail empty command\n");
        return 1;
    }
    const char* name = words[0];
    if (strcmp(name, "quit") == 0)
        return 0;
    if (strcmp(name, "watch") == 0 && count == 2) {
        Window window;
        if (!parse_window(words[1], &window)) {
            printf("fail bad window %s\n", words[1]);
            return 1;
        }
        if (watched_damage != None)
            XDamageDestroy(dpy, watched_damage);
        watched = window;
        watched_damage = XDamageCreate(dpy, watched, XDamageReportRawRectangles);
        XSelectInput(dpy, watched, PropertyChangeMask); /* its title: see ticks */
        XSync(dpy, False);
        printf("ok\n");
    } else if (strcmp(name, "settle") == 0 && count == 2) {
        settle_ms = atof(words[1]);
        printf("ok\n");
    } else if (strcmp(name, "move") == 0 && count == 3) {
        XTestFakeMotionEvent(dpy, -1, atoi(words[1]), atoi(words[2]), CurrentTime);
        XSync(dpy, False);
        printf("ok\n");
    } else if (strcmp(name, "button") == 0 && count == 3) {
        XTestFakeButtonEvent(dpy, (unsigned int)atoi(words[1]), strcmp(words[2], "down") == 0,
                             CurrentTime);
        XSync(dpy, False);
        printf("ok\n");
    } else if (strcmp(name, "key") == 0 && count == 3) {
        const KeyCode code = keycode_of(words[1]);
        if (code == 0) {
            printf("fail no key for %s\n", words[1]);
            return 1;
        }
        XTestFakeKeyEvent(dpy, code, strcmp(words[2], "down") == 0, CurrentTime);
        XSync(dpy, False);
        printf("ok\n");
    } else if ((strcmp(name, "paint") == 0 && count == 7) ||
               (strcmp(name, "map") == 0 && count == 3) ||
               (strcmp(name, "ticks") == 0 && count == 7)) {
        Input input;
        if (!parse_input(words[1], &input)) {
            printf("fail bad input %s\n", words[1]);
            return 1;
        }
        if (watched == None) {
            printf("fail no window watched\n");
            return 1;
        }
        if (name[0] == 'p')
            command_paint(&input, atoi(words[2]), atoi(words[3]), atoi(words[4]), atoi(words[5]),
                          atof(words[6]));
        else if (name[0] == 'm')
            command_map(&input, atof(words[2]));
        else
            command_ticks(&input, (pid_t)atol(words[2]), atof(words[3]), atoi(words[4]),
                          atoi(words[5]), atof(words[6]));
    } else {
        printf("fail unknown command or wrong arguments: %s\n", name);
    }
    return 1;
}

int main(void) {
    dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "latency_probe: cannot open display '%s'\n",
                getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return 1;
    }
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(dpy, &event_base, &error_base, &major, &minor)) {
        fprintf(stderr, "latency_probe: the X server has no XTEST extension\n");
        return 1;
    }
    if (!XDamageQueryExtension(dpy, &damage_event_base, &error_base)) {
        fprintf(stderr, "latency_probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    XDamageQueryVersion(dpy, &major, &minor);
    XSetErrorHandler(ignore_error);
    trace =
        getenv("LATENCY_PROBE_TRACE") != NULL && strcmp(getenv("LATENCY_PROBE_TRACE"), "1") == 0;
    root = DefaultRootWindow(dpy);
    net_wm_name = XInternAtom(dpy, "_NET_WM_NAME", False);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    char line[LINE_MAX_LEN];
    while (fgets(line, sizeof line, stdin) != NULL) {
        const int go_on = run_command(line);
        fflush(stdout);
        if (!go_on)
            break;
    }
    XCloseDisplay(dpy);
    return 0;
}
