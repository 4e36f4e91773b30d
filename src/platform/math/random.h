// Random numbers that are the same on every machine for the same seed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

class Random {
public:
    explicit Random(std::uint64_t seed) : master(seed) { reseed(); }

    /// Starts an unrelated sequence. Each new seed comes from one master stream, so runs repeat.
    void reseed() { state = next(master); }
    /// Starts the sequence that belongs to `seed`.
    void reseed(std::uint64_t seed) { state = seed; }

    /// From `low` up to, but not including, `high`.
    double real(double low, double high) { return low + (high - low) * double(next(state) >> 11) * 0x1p-53; }
    double real(double high = 1) { return real(0, high); }

    /// From `low` to `high`, both included.
    int whole(int low, int high) {
        if (high < low)
            std::swap(low, high);
        return low + int(next(state) % (std::uint64_t(std::int64_t(high) - low) + 1));
    }
    int whole(int high) { return whole(0, high); }

    bool chance(double probability) { return real() < probability; }

    /// One element of a range that is not empty.
    template <class Range>
    auto pick(const Range& range) {
        return *std::next(std::begin(range), whole(int(std::size(range)) - 1));
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick<std::initializer_list<T>>(choices);
    }

    template <class Range>
    void shuffle(Range& range) {
        for (int last = int(std::size(range)) - 1; last > 0; --last)
            std::swap(range[last], range[whole(last)]);
    }

private:
    static std::uint64_t next(std::uint64_t& stream) {
        std::uint64_t bits = stream += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t master;
    std::uint64_t state = 0;
};
