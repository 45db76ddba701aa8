/// \file
/// \brief The stand-in data service as a process of its own, so that its memory is not the
/// memory of the program that asks it.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <httplib.h>
#include <json/json.h>

extern char **environ; // NOLINT: posix_spawn passes the caller's environment on

namespace qel::testing {

/// Runs the stand-in program (QEL_STANDIN_PROGRAM) on a free port from construction until
/// destruction; port() is 0 when it did not start.
class StandinProcess {
public:
    StandinProcess()
    {
        int out[2];
        if (pipe(out) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args = {QEL_STANDIN_PROGRAM, "--port", "0", "--fixtures",
                                         QEL_STANDIN_FIXTURES};
        std::vector<char *> argv;
        argv.reserve(args.size() + 1);
        for (std::string &a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, QEL_STANDIN_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        FILE *lines = fdopen(out[0], "r");
        char line[128] = {};
        if (pid_ != 0 && lines && std::fgets(line, sizeof line, lines)) {
            std::sscanf(line, "listening on http://127.0.0.1:%d", &port_); // NOLINT(cert-err34-c)
        }
        if (lines) {
            std::fclose(lines);
        }
    }
    ~StandinProcess()
    {
        if (pid_ != 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    StandinProcess(const StandinProcess &) = delete;
    StandinProcess &operator=(const StandinProcess &) = delete;

    int port() const { return port_; }

    /// The game's list of draws becomes draws (POST /standin/draws).
    bool SetDraws(const std::string &game, const Json::Value &draws) const
    {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        return Post("/standin/draws?game=" + game, Json::writeString(builder, draws));
    }

    /// The path answers body from now on (POST /standin/reply); an empty body ends that.
    bool SetReply(const std::string &path, const std::string &body) const
    {
        return Post("/standin/reply?path=" + path, body);
    }

    /// The size of the reply of the newest count draws of game, as the program receives it.
    std::size_t ReplyBytes(const std::string &game, int count) const
    {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(120, 0);
        const std::string param =
            R"({"productName":")" + game + R"(","type":"byQiShu","rowNumber":)" + std::to_string(count) + "}";
        auto reply =
            client.Get("/lot/getDataAnalysis", httplib::Params{{"param", param}}, httplib::Headers{});
        return reply && reply->status == 200 ? reply->body.size() : 0;
    }

private:
    bool Post(const std::string &target, const std::string &body) const
    {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(120, 0);
        client.set_write_timeout(120, 0);
        auto reply = client.Post(target, body, "application/json");
        return reply && reply->status == 200;
    }

    pid_t pid_ = 0;
    int port_ = 0;
};

} // namespace qel::testing
