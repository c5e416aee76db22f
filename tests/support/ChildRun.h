#pragma once
#include <chrono>
#include <functional>
#include <optional>

// Runs work in a child process and waits for it at most limit. The child's exit status (what
// work returned) when it ended by itself in time; nothing when it was still running (it is
// killed then) or died of a signal. A call that would block forever thus fails its test
// instead of hanging it. Only what work leaves in the file system outlives the child.
std::optional<int> runInChild(const std::function<int()>& work,
                              std::chrono::milliseconds limit = std::chrono::seconds(20));
