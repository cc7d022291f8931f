/*
 * Counts the moments at which the process reaches the disk and kills it when the count meets the
 * aim read from the environment. The first mark or gate call parses that aim; a mark then passes
 * the activity flag and the gate, raises its kind's counter and is compared with the aim.
 * Counters, aim and gate sit in one process-wide object.
 */
#include "data/files/WriteMoments.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace quendara {

namespace {

// Indexed by the numeric value of WriteMoment, so the order must follow the enum.
constexpr std::array<std::string_view, kWriteMomentKinds> kNames = {"commit", "committed", "write", "rename", "sync"};

struct KillAim {
    bool any = false;
    WriteMoment kind = WriteMoment::Commit;
    long at = 0;
};

struct Counting {
    std::optional<KillAim> aim;
    std::function<bool()> gate;
    bool open = true;
    std::array<long, kWriteMomentKinds> counts{};
};

// Read once per process; a forked child reads its own environment again.
std::atomic<bool> parsed{false};
std::atomic<bool> active{false};

Counting& counting() {
    static Counting c;
    return c;
}

// Runs in a forked child. The parent's counts and gate go too, so a child that needs a gate must
// set it again.
void forget() {
    parsed = false;
    active = false;
    counting() = Counting{};
}

std::optional<KillAim> aimFromEnvironment() {
    const char* spec = std::getenv("QUENDARA_KILL_AT");
    if (spec == nullptr || *spec == '\0') return std::nullopt;
    const std::string_view text(spec);
    const std::size_t colon = text.find(':');
    // For "write:3" the colon is at 5 and `at` becomes 3; with no colon or no number it is 0 and
    // the next line throws.
    const long at = colon == std::string_view::npos ? 0 : std::atol(spec + colon + 1);
    if (at <= 0) throw std::invalid_argument("QUENDARA_KILL_AT is not <kind>:<n>: " + std::string(text));
    const std::optional<WriteMoment> kind = writeMomentFromName(text.substr(0, colon));
    return KillAim{!kind, kind.value_or(WriteMoment::Commit), at};
}

void parse() {
    static const bool registered = [] { return pthread_atfork(nullptr, nullptr, forget) == 0; }();
    (void)registered;
    Counting& c = counting();
    // If this throws, `parsed` is still false, so the next mark parses again.
    c.aim = aimFromEnvironment();
    active = c.aim.has_value() || static_cast<bool>(c.gate);
    parsed = true;
}

}  // namespace

std::string_view writeMomentName(WriteMoment m) { return kNames[static_cast<std::size_t>(m)]; }

std::optional<WriteMoment> writeMomentFromName(std::string_view name) {
    if (name == "any") return std::nullopt;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<WriteMoment>(i);
    throw std::invalid_argument("unknown kind of write moment: " + std::string(name));
}

void markWriteMoment(WriteMoment m) {
    if (!parsed) parse();
    if (!active) return;
    Counting& c = counting();
    if (!c.open) {
        // The moment at which the gate first holds is itself counted, and the gate is not asked
        // again.
        if (!c.gate()) return;
        c.open = true;
    }
    const long n = ++c.counts[static_cast<std::size_t>(m)];
    if (!c.aim) return;
    long counted = n;
    if (c.aim->any) {
        // Counts of 1, 0, 2, 0, 0 add up to 3 and meet an aim of any:3.
        counted = 0;
        for (long k : c.counts) counted += k;
    } else if (c.aim->kind != m) {
        return;
    }
    if (counted == c.aim->at) {
        ::raise(SIGKILL);
        ::_exit(137);  // not reached
    }
}

void setKillGate(std::function<bool()> ready) {
    if (!parsed) parse();
    Counting& c = counting();
    c.gate = std::move(ready);
    c.open = !c.gate;
    c.counts = {};
    active = c.aim.has_value() || static_cast<bool>(c.gate);
}

long writeMomentsCounted(std::optional<WriteMoment> kind) {
    const Counting& c = counting();
    if (kind) return c.counts[static_cast<std::size_t>(*kind)];
    long all = 0;
    for (long k : c.counts) all += k;
    return all;
}

}  // namespace quendara
