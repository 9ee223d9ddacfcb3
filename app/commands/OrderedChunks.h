#pragma once

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Makes the output of each chunk of a long job, chunk 0 to count - 1, on worker threads, and
// hands the outputs on in order on the calling thread, one after another as they are ready: the
// processors share the making while the result stays as one thread would give it.
//
// Each worker makes every workers-th chunk with a maker of its own, so makers share nothing. A
// maker is given the output it made before (taken, but not emptied) to fill afresh. An exception
// from a maker or from `take` stops the workers and is thrown on.
namespace OrderedChunks {

// The workers to use on this machine: one per processor, at most four.
int workersHere();

template <typename Output> using Maker = std::function<void(int chunk, Output& output)>;

namespace Detail {

// Where a worker leaves a made chunk for the calling thread: one at a time, so a worker makes its
// next chunk while the last one waits to be taken.
template <typename Output> struct Handover {
    std::mutex mutex;
    std::condition_variable changed;
    Output output;
    bool full = false;
    bool stopped = false;
    std::exception_ptr failure;
};

} // namespace Detail

// One maker per worker; with one maker the chunks are made on the calling thread.
template <typename Output>
void make(int count, const std::vector<Maker<Output>>& makers, const std::function<void(Output& output)>& take) {
    const int workers = int(std::min<std::size_t>(makers.size(), std::size_t(std::max(count, 0))));
    if (workers <= 1) {
        Output output;
        for (int chunk = 0; chunk < count; ++chunk) {
            makers.front()(chunk, output);
            take(output);
        }
        return;
    }
    std::vector<std::unique_ptr<Detail::Handover<Output>>> handovers;
    for (int worker = 0; worker < workers; ++worker) {
        handovers.push_back(std::make_unique<Detail::Handover<Output>>());
    }
    const auto stopAll = [&] {
        for (const auto& handover : handovers) {
            const std::lock_guard lock(handover->mutex);
            handover->stopped = true;
            handover->changed.notify_all();
        }
    };
    std::vector<std::jthread> threads;
    for (int worker = 0; worker < workers; ++worker) {
        threads.emplace_back([&, worker] {
            Detail::Handover<Output>& handover = *handovers[std::size_t(worker)];
            Output output;
            for (int chunk = worker; chunk < count; chunk += workers) {
                std::exception_ptr failure;
                try {
                    makers[std::size_t(worker)](chunk, output);
                } catch (...) {
                    failure = std::current_exception();
                }
                std::unique_lock lock(handover.mutex);
                handover.changed.wait(lock, [&] { return !handover.full || handover.stopped; });
                if (handover.stopped) {
                    return;
                }
                std::swap(handover.output, output);
                handover.failure = failure;
                handover.full = true;
                handover.changed.notify_all();
                if (failure) {
                    return;
                }
            }
        });
    }
    try {
        for (int chunk = 0; chunk < count; ++chunk) {
            Detail::Handover<Output>& handover = *handovers[std::size_t(chunk % workers)];
            std::unique_lock lock(handover.mutex);
            handover.changed.wait(lock, [&] { return handover.full; });
            if (handover.failure) {
                std::rethrow_exception(handover.failure);
            }
            // The worker does not touch a full handover: the output is taken without the lock.
            lock.unlock();
            take(handover.output);
            lock.lock();
            handover.full = false;
            handover.changed.notify_all();
        }
    } catch (...) {
        stopAll();
        throw;
    }
}

} // namespace OrderedChunks
