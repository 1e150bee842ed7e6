/*
 * Lets a test check the order of lifecycle hooks across several objects by comparing one list of
 * strings, since components given the same vector append to it as their hooks run.
 */
#pragma once

#include "engine/core/World.h"

#include <string>
#include <vector>

namespace test {

// Records every hook it hears, as "name:hook", into a shared journal.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    const std::string& label() const { return name_; }

private:
    void Note(const char* hook) { journal_->push_back(name_ + ":" + hook); }
    // Borrowed, not owned: sharing one vector is what puts entries of different recorders in call
    // order.
    std::vector<std::string>* journal_;
    std::string name_;
};

} // namespace test
