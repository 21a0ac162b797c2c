#pragma once

// The real ori9-cli run as a child process that a test can stop (SIGSTOP) and go on with
// (SIGCONT), to make a race between two programs happen in one order every time.
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ori9 {

class ChildProgram {
  public:
    // Starts ori9-cli with `args`; `input` is its standard input, its output and errors
    // go to files in `folder`.
    ChildProgram(const std::vector<std::string>& args, const std::filesystem::path& folder,
                 const std::string& input = "")
        : m_out(folder / ("out-" + std::to_string(++Count()))),
          m_err(folder / ("err-" + std::to_string(Count()))) {
        const std::filesystem::path in = folder / ("in-" + std::to_string(Count()));
        std::ofstream(in, std::ios::binary) << input;
        m_pid = fork();
        if (m_pid == 0) {
            const int inFd = open(in.c_str(), O_RDONLY);
            const int outFd = open(m_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int errFd = open(m_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(inFd, 0);
            dup2(outFd, 1);
            dup2(errFd, 2);
            std::vector<std::string> all = {ORI9_BIN_DIR "/ori9-cli"};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& arg : all) {
                argv.push_back(arg.data());
            }
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    ~ChildProgram() {
        if (!m_waited) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    void Stop() const { kill(m_pid, SIGSTOP); }
    void Continue() const { kill(m_pid, SIGCONT); }

    // Whether it has ended (its exit code is then kept for Wait).
    bool Ended() {
        if (!m_waited && waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
            m_waited = true;
        }
        return m_waited;
    }
    // Whether it sleeps between two tries of a lock another program holds.
    bool WaitsForALock() const {
        std::ifstream wchan("/proc/" + std::to_string(m_pid) + "/wchan");
        std::string where;
        std::getline(wchan, where);
        return where.find("nanosleep") != std::string::npos;
    }
    // Waits until it has ended or waits for a lock.
    void UntilEndedOrWaitingForALock() {
        while (!Ended() && !WaitsForALock()) {
            usleep(1000);
        }
    }
    // Its exit code once it has ended.
    int Wait() {
        if (!m_waited) {
            waitpid(m_pid, &m_status, 0);
            m_waited = true;
        }
        return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : 128 + WTERMSIG(m_status);
    }
    std::string Out() const { return Read(m_out); }
    std::string Err() const { return Read(m_err); }

  private:
    static int& Count() {
        static int count = 0;
        return count;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path m_out;
    std::filesystem::path m_err;
    pid_t m_pid = -1;
    int m_status = 0;
    bool m_waited = false;
};

// Waits until `file` exists, or `program` has ended; true when the file is there.
inline bool UntilFileAppears(const std::filesystem::path& file, ChildProgram& program) {
    std::error_code error;
    while (!std::filesystem::exists(file, error)) {
        if (program.Ended()) {
            return false;
        }
    }
    return true;
}

} // namespace ori9
