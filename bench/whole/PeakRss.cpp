// Runs a program and reports its own peak resident size, which a larger caller cannot read for
// itself: the peak wait4 reports for a child counts the memory of the process that started it (the
// child runs in its parent's memory until it loads the program), and a bench or a script is larger
// than the game. Started from this small process, the figure is the program's.
//
//   tr_peak_rss PROGRAM [ARGS...]     (PROGRAM looked up in PATH when it names no folder)
//
// The program's output passes through; one last line "peak_rss_kb=N" follows it. The exit status
// is the program's (128 + the signal when it was killed; 127 when it could not be started).
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tr_peak_rss PROGRAM [ARGS...]\n");
        return 2;
    }
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "tr_peak_rss: cannot start %s\n", argv[1]);
        return 127;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return 127;
    std::printf("peak_rss_kb=%ld\n", usage.ru_maxrss);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}
