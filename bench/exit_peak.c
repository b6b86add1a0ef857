/* exit_peak PROGRAM FILE [ARGS...]: runs the picture-reading PROGRAM as the
 * app does (FILE open on descriptor 3, "--fd 3", then ARGS), stops it at its
 * exit with ptrace (PTRACE_O_TRACEEXIT, which also stops a process ended by
 * SIGKILL) and prints its peak address space and peak resident size as
 * /proc shows them then, how it ended, what it answered (read or not, the
 * texts) and its processor time. The program seals itself and can read
 * nothing of /proc once it runs: only a tracer sees its last state.
 *
 *   gcc -O2 -o exit_peak bench/exit_peak.c
 *   taskset -c 0 ./exit_peak build-rel/src/tavesh-picture-reader scan.png --setting 12,0,0
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

static void peaks(pid_t pid, char* out, size_t n) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    out[0] = 0;
    if (!f) return;
    char line[256];
    while (fgets(line, sizeof line, f))
        if (!strncmp(line, "VmPeak", 6) || !strncmp(line, "VmHWM", 5)) {
            line[strcspn(line, "\n")] = 0;
            strncat(out, line, n - strlen(out) - 2);
            strcat(out, " ");
        }
    fclose(f);
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: exit_peak PROGRAM FILE [ARGS...]\n");
        return 2;
    }
    const int fd = open(argv[2], O_RDONLY | O_CLOEXEC);
    int answer[2];
    if (fd < 0 || pipe(answer) != 0) {
        perror("exit_peak");
        return 2;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        if (fd == 3)
            fcntl(3, F_SETFD, 0);
        else
            dup2(fd, 3);
        dup2(answer[1], 1);
        close(answer[0]);
        ptrace(PTRACE_TRACEME, 0, 0, 0);
        char* args[64];
        int n = 0;
        args[n++] = argv[1];
        args[n++] = "--fd";
        args[n++] = "3";
        for (int i = 3; i < argc && n < 63; ++i) args[n++] = argv[i];
        args[n] = 0;
        execv(argv[1], args);
        _exit(127);
    }
    close(answer[1]);
    int status = 0;
    waitpid(pid, &status, 0); /* stopped at its exec */
    ptrace(PTRACE_SETOPTIONS, pid, 0, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    ptrace(PTRACE_CONT, pid, 0, 0);
    fcntl(answer[0], F_SETFL, O_NONBLOCK);
    static char said[1 << 24];
    size_t got = 0;
    char vm[512] = "";
    for (;;) {
        ssize_t r;
        while ((r = read(answer[0], said + got, sizeof said - got)) > 0) got += (size_t)r;
        const pid_t w = waitpid(pid, &status, __WALL | WNOHANG);
        if (w == 0) {
            usleep(2000);
            continue;
        }
        if (w < 0 || WIFEXITED(status) || WIFSIGNALED(status)) break;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            peaks(pid, vm, sizeof vm);
            ptrace(PTRACE_CONT, pid, 0, 0);
        } else {
            ptrace(PTRACE_CONT, pid, 0, WSTOPSIG(status));
        }
    }
    ssize_t r;
    while ((r = read(answer[0], said + got, sizeof said - got)) > 0) got += (size_t)r;
    struct rusage ru;
    getrusage(RUSAGE_CHILDREN, &ru);
    const double cpuMs = ru.ru_utime.tv_sec * 1e3 + ru.ru_utime.tv_usec / 1e3 + ru.ru_stime.tv_sec * 1e3 +
                         ru.ru_stime.tv_usec / 1e3;
    printf("%s| %s", vm, WIFSIGNALED(status) ? "killed" : "exited");
    if (WIFSIGNALED(status)) printf(" by signal %d", WTERMSIG(status));
    /* The answer (ReaderAnswer): "TVRA", version, read, preview kind, texts. */
    if (got >= 20 && !memcmp(said, "TVRA", 4)) {
        printf(" read=%d texts=", said[6]);
        unsigned texts;
        memcpy(&texts, said + 8, 4);
        size_t at = 20;
        for (unsigned i = 0; i < texts && at + 4 <= got; ++i) {
            unsigned length;
            memcpy(&length, said + at, 4);
            at += 4;
            if (length > got - at) break;
            printf("«%.*s»", (int)length, said + at);
            at += length;
        }
    } else {
        printf(" answer of %zu bytes", got);
    }
    printf(" cpu=%.0fms\n", cpuMs);
    return 0;
}
