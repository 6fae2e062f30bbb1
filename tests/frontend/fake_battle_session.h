#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "battle/session/battle_session.h"
#include "engine/core/random.h"
#include "frontend/system/loader_jobs.h"

// A battle session that logs what the front end asks of it, can hold a job until the test
// lets it go, and returns scripted update results.
class FakeBattleSession : public IBattleSession {
  public:
    FakeBattleSession() { SetBattleSession(this); }
    // A job still running (a scene's destructor starts one) finishes first.
    ~FakeBattleSession() override {
        JoinLoader();
        SetBattleSession(nullptr);
    }

    void InitBattleSystem() override { Log("init"); }
    void ShutdownBattleSystem() override { Log("shutdown"); }
    void DeleteBattleObjects() override { Log("delete objects"); }
    void CreateBattleObjects(BattleObjectSet set) override {
        Log("create objects " + std::to_string(static_cast<int>(set)));
    }
    void StartMatch(MatchSettings* settings) override {
        SeedRandom(settings->seed);
        Log("start");
        Hold("start");
        startNice_ = CurrentNice();
    }
    void LoadNextOpponent(PlayerSettings* /*settings*/) override { Log("next opponent"); }
    void PrepareStage(std::int32_t stage) override {
        Log("prepare stage " + std::to_string(stage));
    }
    void LeaveMatch() override { Log("leave"); }
    void ReleaseMatch() override {
        Log("release begins");
        Hold("release");
        releaseNice_ = CurrentNice();
        Log("release ends");
    }
    int32_t UpdateMatch() override { return result; }
    void DrawMatch() override { ++draws; }
    int32_t GetPhase() const override { return phase; }
    void SetExitRequest(int32_t /*request*/) override {}

    // Jobs named here wait in their body until Release(name).
    void HoldJob(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.push_back(name);
    }
    void ReleaseJob(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::erase(held_, name);
        changed_.notify_all();
    }
    // Waits (up to 5 s) until an entry is in the log.
    bool WaitFor(const std::string& entry) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(5), [&] {
            return std::find(log_.begin(), log_.end(), entry) != log_.end();
        });
    }
    // The nice value of the thread that ran the last StartMatch and ReleaseMatch, read once
    // the job was let go.
    int StartNice() const { return startNice_; }
    int ReleaseNice() const { return releaseNice_; }
    std::vector<std::string> Log() {
        std::lock_guard<std::mutex> lock(mutex_);
        return log_;
    }

    int32_t result = kBattleContinue;
    int32_t phase = 0;
    int draws = 0;

  private:
    static constexpr int kNotRun = 100;  // beyond every nice value
    static int CurrentNice() { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); }
    void Log(const std::string& entry) {
        std::lock_guard<std::mutex> lock(mutex_);
        log_.push_back(entry);
        changed_.notify_all();
    }
    void Hold(const std::string& name) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock,
                      [&] { return std::find(held_.begin(), held_.end(), name) == held_.end(); });
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> log_;
    std::vector<std::string> held_;
    std::atomic<int> startNice_{kNotRun};
    std::atomic<int> releaseNice_{kNotRun};
};
