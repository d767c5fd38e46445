// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
/*
 * wait_map: start a program and report how long it takes until its first window is mapped.
 *
 *   wait_map [-t SECONDS] PROGRAM [ARGS...]
 *
 * Connects to $DISPLAY, selects SubstructureNotifyMask on the root window, then forks and
 * execs PROGRAM. When the first top-level window created after that (by any client, not
 * override-redirect) gets its MapNotify, prints one line on standard output:
 *
 *   <milliseconds> <pid>
 *
 * where milliseconds are CLOCK_MONOTONIC time from just before the exec to the reception
 * of the MapNotify event, and pid is the program's process id. The program is left
 * running; wait_map then waits for it to end (SIGTERM, SIGINT and SIGHUP received meanwhile
 * are passed on to it) and exits with status 0.
 *
 * Exit status: 0 after a reported map; 1 bad usage or no X display; 2 no map within the
 * timeout (default 10 s; the program is then killed); 3 the program ended before mapping
 * a window; 4 the program could not be started.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { MAX_CREATED = 4096 };

static volatile sig_atomic_t child_pid = 0;

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1000.0 + (double)ts.tv_nsec / 1.0e6;
}

static void forward_signal(int sig) {
    if (child_pid > 0)
        kill((pid_t)child_pid, sig);
}

static void usage(void) {
    fprintf(stderr, "usage: wait_map [-t SECONDS] PROGRAM [ARGS...]\n");
}

/* Ends the child: SIGTERM, then SIGKILL if it is still there after two seconds. */
static void kill_child(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 40; ++i) {
        if (waitpid(pid, NULL, WNOHANG) == pid)
            return;
        usleep(50 * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

static int read_full(int fd, void* buf, size_t len) {
    size_t got = 0;
    while (got < len) {
        ssize_t n = read(fd, (char*)buf + got, len - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return (int)got;
        got += (size_t)n;
    }
    return (int)got;
}

int main(int argc, char** argv) {
    double timeout_s = 10.0;
    int argi = 1;
    if (argi < argc && strcmp(argv[argi], "-t") == 0) {
        if (argi + 1 >= argc) {
            usage();
            return 1;
        }
        char* end = NULL;
        timeout_s = strtod(argv[argi + 1], &end);
        if (end == argv[argi + 1] || *end != '\0' || timeout_s <= 0) {
            usage();
            return 1;
        }
        argi += 2;
    }
    if (argi < argc && strcmp(argv[argi], "--") == 0)
        ++argi;
    if (argi >= argc) {
        usage();
        return 1;
    }

    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "wait_map: cannot open display '%s'\n",
                getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return 1;
    }
    const int xfd = ConnectionNumber(dpy);
    fcntl(xfd, F_SETFD, fcntl(xfd, F_GETFD) | FD_CLOEXEC);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False); /* the selection is in force before the program starts */

    /* The child reports its start time, then (only if exec fails) errno, through this pipe. */
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        perror("wait_map: pipe2");
        return 4;
    }

    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = forward_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, NULL);
    sigaction(SIGINT, &sa, NULL);
    sigaction(SIGHUP, &sa, NULL);

    const pid_t pid = fork();
    if (pid < 0) {
        perror("wait_map: fork");
        return 4;
    }
    if (pid == 0) {
        close(report[0]);
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        const double start = now_ms();
        if (write(report[1], &start, sizeof start) != (ssize_t)sizeof start)
            _exit(127);
        execvp(argv[argi], argv + argi);
        const int err = errno;
        if (write(report[1], &err, sizeof err) < 0) { /* nothing more to do */
        }
        _exit(127);
    }
    child_pid = pid;
    close(report[1]);

    double start = 0;
    int exec_errno = 0;
    if (read_full(report[0], &start, sizeof start) != (int)sizeof start) {
        fprintf(stderr, "wait_map: the child did not report its start\n");
        kill_child(pid);
        return 4;
    }
    if (read_full(report[0], &exec_errno, sizeof exec_errno) == (int)sizeof exec_errno) {
        fprintf(stderr, "wait_map: cannot execute %s: %s\n", argv[argi], strerror(exec_errno));
        waitpid(pid, NULL, 0);
        return 4;
    }
    close(report[0]);

    static Window created[MAX_CREATED];
    int n_created = 0;
    const double deadline = start + timeout_s * 1000.0;

    for (;;) {
        while (XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == CreateNotify && ev.xcreatewindow.parent == root &&
                !ev.xcreatewindow.override_redirect) {
                if (n_created < MAX_CREATED)
                    created[n_created++] = ev.xcreatewindow.window;
            } else if (ev.type == MapNotify && ev.xmap.event == root &&
                       !ev.xmap.override_redirect) {
                const double mapped = now_ms();
                int ours = 0;
                for (int i = 0; i < n_created && !ours; ++i)
                    ours = created[i] == ev.xmap.window;
                if (ours) {
                    printf("%.1f %ld\n", mapped - start, (long)pid);
                    fflush(stdout);
                    XCloseDisplay(dpy);
                    int status = 0;
                    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
                    }
                    return 0;
                }
            }
        }

        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            if (WIFEXITED(status))
                fprintf(stderr, "wait_map: %s exited with status %d before mapping a window\n",
                        argv[argi], WEXITSTATUS(status));
            else
                fprintf(stderr, "wait_map: %s ended by signal %d before mapping a window\n",
                        argv[argi], WIFSIGNALED(status) ? WTERMSIG(status) : 0);
            return 3;
        }
        const double left = deadline - now_ms();
        if (left <= 0) {
            fprintf(stderr, "wait_map: no window mapped within %.1f s\n", timeout_s);
            kill_child(pid);
            return 2;
        }
        struct pollfd pfd = {.fd = xfd, .events = POLLIN, .revents = 0};
        const int wait_ms = left < 50 ? (int)left + 1 : 50;
        if (poll(&pfd, 1, wait_ms) < 0 && errno != EINTR) {
            perror("wait_map: poll");
            kill_child(pid);
            return 1;
        }
        if (pfd.revents & (POLLERR | POLLHUP)) {
            fprintf(stderr, "wait_map: lost the X connection\n");
            kill_child(pid);
            return 1;
        }
    }
}
