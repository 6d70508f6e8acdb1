// Runs a program with its standard streams on temporary files, so that neither side can block on
// a full pipe however much either writes.
#include "support/run_program.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

// Starts child processes for the tests and hands back their output, error text and exit status.
// The runProgram variants and runPath differ in path and memory limit and meet in runFile, which
// writes the whole input before the fork and reads the output files after the child has been
// reaped. runOnOpenPipe stands apart: its input goes through a pipe that the parent keeps open
// while it polls the child. Failures of the harness itself are thrown as std::runtime_error, while
// a child that cannot be executed shows up as status 127.
extern char** environ;

namespace {

struct TempFile {
  std::string path;
  int fd = -1;
  TempFile() {
    std::string pattern = ::testing::TempDir() + "run_program_XXXXXX";
    // mkstemp replaces the six X's inside the buffer, so the real name is known only after this
    // call.
    fd = mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("cannot create a temporary file in " + testing::TempDir());
    path = pattern;
  }
  ~TempFile() {
    close(fd);
    unlink(path.c_str());
  }
  // A copy would close the descriptor and unlink the file a second time.
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
};

// Wraps text in single quotes for the shell; an inner quote closes, escapes and reopens them: it's
// becomes 'it'\''s'.
std::string quoted(const std::string& text) {
  std::string result = "'";
  for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

}  // namespace

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

namespace {

// Runs the file at `path`; a nonzero `addressSpaceBytes` limits the child as a judge's ulimit -v
// does.
RunResult runFile(const std::string& path, const std::string& input, uint64_t addressSpaceBytes,
                  const std::vector<std::string>& args) {
  TempFile in, out, err;
  if (write(in.fd, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
    throw std::runtime_error("cannot write the input of " + path);
  // The child inherits this descriptor along with its offset; without the rewind it would start
  // reading at the end of the input.
  lseek(in.fd, 0, SEEK_SET);

  std::string program = path;
  std::vector<char*> argv{program.data()};
  // execve wants writable char pointers. They point into these strings, which must therefore stay
  // unchanged until the child has called it.
  std::vector<std::string> argsCopy = args;
  for (std::string& arg : argsCopy) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // The child sets its limit between fork and exec, as a judge's ulimit -v does; it calls only
  // async-signal-safe functions there.
  const rlimit limit{addressSpaceBytes, addressSpaceBytes};
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot start " + path);
  if (pid == 0) {
    if (dup2(in.fd, STDIN_FILENO) < 0 || dup2(out.fd, STDOUT_FILENO) < 0 ||
        dup2(err.fd, STDERR_FILENO) < 0 ||
        (addressSpaceBytes != 0 && setrlimit(RLIMIT_AS, &limit) != 0))
      _exit(127);
    execve(path.c_str(), argv.data(), environ);
    // _exit skips the destructors and the stdio flush of the copied parent process, so the child
    // neither unlinks the files nor prints buffered text twice.
    _exit(127);
  }

  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("lost track of " + path);
  }
  RunResult result;
  // A child killed by SIGKILL, signal 9, is reported as 137, following the shell's convention.
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  // Read by path, because the descriptor's offset has moved with the child's writes.
  result.out = readFile(out.path);
  result.err = readFile(err.path);
  return result;
}

std::string programPath(const std::string& program) {
  return std::string(PROGRAM_DIR) + "/" + program;
}

}  // namespace

RunResult runProgram(const std::string& program, const std::string& input,
                     const std::vector<std::string>& args) {
  return runFile(programPath(program), input, 0, args);
}

RunResult runProgramWithMemoryLimit(const std::string& program, const std::string& input,
                                    uint64_t addressSpaceBytes,
                                    const std::vector<std::string>& args) {
  return runFile(programPath(program), input, addressSpaceBytes, args);
}

RunResult runPath(const std::string& path, const std::string& input,
                  const std::vector<std::string>& args) {
  return runFile(path, input, 0, args);
}

OpenPipeRun runOnOpenPipe(const std::string& program, const std::string& input,
                          const std::vector<std::string>& args, int guardSeconds) {
  TempFile out, err;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe for " + program);
  std::string path = programPath(program);
  std::vector<char*> argv{path.data()};
  std::vector<std::string> argsCopy = args;
  for (std::string& arg : argsCopy) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot start " + path);
  if (pid == 0) {
    // The child must drop its copy of the write end, or it would never see end of input after the
    // parent closes its own.
    if (dup2(pipeEnds[0], STDIN_FILENO) < 0 || dup2(out.fd, STDOUT_FILENO) < 0 ||
        dup2(err.fd, STDERR_FILENO) < 0 || close(pipeEnds[1]) != 0)
      _exit(127);
    execve(path.c_str(), argv.data(), environ);
    _exit(127);
  }
  close(pipeEnds[0]);
  // The input fits in the pipe's buffer, so the write never waits for the reader; a reader that
  // is gone already makes it fail, which the run's status then shows.
  const sighandler_t previous = signal(SIGPIPE, SIG_IGN);
  [[maybe_unused]] ssize_t written = write(pipeEnds[1], input.data(), input.size());
  signal(SIGPIPE, previous);
  OpenPipeRun result;
  int wstatus = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(guardSeconds);
  while (!result.endedWithInputOpen && std::chrono::steady_clock::now() < deadline) {
    const pid_t ended = waitpid(pid, &wstatus, WNOHANG);
    if (ended < 0 && errno != EINTR) throw std::runtime_error("lost track of " + path);
    result.endedWithInputOpen = ended == pid;
    if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  close(pipeEnds[1]);
  // A child reaped in the loop must not be waited for again; one still running sees end of input
  // now that the write end is closed.
  if (!result.endedWithInputOpen) {
    while (waitpid(pid, &wstatus, 0) < 0) {
      if (errno != EINTR) throw std::runtime_error("lost track of " + path);
    }
  }
  result.run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  result.run.out = readFile(out.path);
  result.run.err = readFile(err.path);
  return result;
}

std::string shellLine(const std::string& program, const std::string& input,
                      const std::vector<std::string>& args) {
  std::string line = "printf %s " + quoted(input) + " | build/bin/" + program;
  for (const std::string& arg : args) line += " " + quoted(arg);
  return line;
}
