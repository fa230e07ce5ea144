/*
 * Runs a child program and reads its output and errors from one pipe. The id stays nonzero until
 * finish has waited for the child; signal and the destructor go by that.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int NOT_FOUND = 127;
constexpr int KILLED = 128;

[[noreturn]] void become(char* const* arguments, int output) {
    // Linux then ends the child when the thread that started it dies.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A shell starts background jobs, and so perhaps these tests, with interrupts ignored.
    std::signal(SIGINT, SIG_DFL);
    // These copies survive execvp, while the pipe's own ends close there through O_CLOEXEC.
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execvp(arguments[0], arguments);
    // Reached only when execvp fails.
    _exit(NOT_FOUND);
}

}  // namespace

Process::Process(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) throwError("Cannot start {}", command.front());
    if (id == 0) become(arguments.data(), ends[1]);
    // While the parent held this end open, reading would never meet the end of the output.
    close(ends[1]);
    output = ends[0];
}

Process::~Process() {
    if (id != 0) {
        signal(SIGTERM);
        finish();
    }
    close(output);
}

std::string Process::readLine() {
    std::string line;
    // The newline is kept, so a blank line differs from the end.
    for (char next = 0; next != '\n' && read(output, &next, 1) == 1;) line += next;
    return line;
}

void Process::signal(int number) const {
    if (id != 0) kill(id, number);
}

Process::Result Process::finish() {
    std::string rest;
    // Read before waiting, since a child blocked on a full pipe would not exit.
    for (std::string line; !(line = readLine()).empty();) rest += line;
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : KILLED + WTERMSIG(status), rest};
}

}  // namespace engine
