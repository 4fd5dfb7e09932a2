#include "engine/sdk/analytics/AnalyticsLogWriter.h"

#include <cstdio>
#include <system_error>

namespace Engine {

AnalyticsLogWriter::AnalyticsLogWriter(Settings settings) : settings_(std::move(settings)) {
    thread_ = std::thread([this] { Run(); });
}

AnalyticsLogWriter::~AnalyticsLogWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    Close();
}

void AnalyticsLogWriter::Push(std::string line) {
    bool wake;
    {
        std::lock_guard lock(mutex_);
        if (queue_.size() >= settings_.maxQueued && !queue_.empty()) {
            queue_.pop_front();
            ++dropped_;
            ++finished_;
        }
        queue_.push_back(std::move(line));
        ++pushed_;
        wake = idle_ || queue_.size() == settings_.batchLines;
        idle_ = false;
    }
    if (wake) wake_.notify_one();
}

bool AnalyticsLogWriter::Flush(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    uint64_t target = pushed_;
    if (finished_ >= target) return true;
    ++flushRequests_;
    wake_.notify_one();
    return done_.wait_for(lock, timeout, [&] { return finished_ >= target; });
}

uint64_t AnalyticsLogWriter::dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

std::filesystem::path AnalyticsLogWriter::RotatedFile(const std::filesystem::path& f, int n) {
    return f.parent_path() / (f.stem().string() + "." + std::to_string(n) + f.extension().string());
}

void AnalyticsLogWriter::Run() {
    // After this many empty rounds the thread sleeps until a line comes, instead of polling.
    constexpr int kIdleRounds = 20;
    std::unique_lock lock(mutex_);
    uint64_t flushesSeen = 0;
    int idleRounds = 0;
    for (;;) {
        if (queue_.empty() && !stopping_ && idleRounds >= kIdleRounds) {
            idle_ = true;
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty() || flushRequests_ != flushesSeen; });
            idle_ = false;
            idleRounds = 0;
        }
        // Lines wait a little for company unless enough are there or someone needs them now.
        wake_.wait_for(lock, settings_.maxDelay, [&] {
            return stopping_ || flushRequests_ != flushesSeen || queue_.size() >= settings_.batchLines;
        });
        flushesSeen = flushRequests_;
        if (queue_.empty()) {
            if (stopping_) return;
            ++idleRounds;
            continue;
        }
        idleRounds = 0;
        std::deque<std::string> batch;
        batch.swap(queue_);
        lock.unlock();
        WriteBatch(batch);
        lock.lock();
        finished_ += batch.size();
        done_.notify_all();
    }
}

void AnalyticsLogWriter::WriteBatch(std::deque<std::string>& batch) {
    size_t written = 0;
    bool failed = false;
    std::string text;
    for (const std::string& line : batch) {
        uint64_t need = line.size() + 1;
        // Opened first, so the size left by the last run counts for this run's first line too.
        if (!EnsureOpen()) {
            failed = true;
            break;
        }
        if (size_ > 0 && size_ + need > settings_.maxBytes) {
            Rotate();
            if (!EnsureOpen()) {
                failed = true;
                break;
            }
        }
        // The stream is unbuffered: a line counts as written only once the system took all of it.
        text.assign(line);
        text += '\n';
        if (std::fwrite(text.data(), 1, text.size(), out_) != text.size()) {
            failed = true;
            break;
        }
        size_ += need;
        ++written;
    }
    if (failed) {
        // Start over with a fresh handle next time; the lines of this batch that did not make it
        // are counted as lost rather than retried forever. A line cut short is ended when the
        // file is opened again.
        Close();
        {
            std::lock_guard lock(mutex_);
            dropped_ += batch.size() - written;
        }
        if (!warned_ && settings_.warn) settings_.warn("cannot write " + settings_.file.string());
        warned_ = true;
        return;
    }
    warned_ = false;
    if (settings_.written && written > 0) settings_.written(std::vector<std::string>(batch.begin(), batch.end()));
}

bool AnalyticsLogWriter::EnsureOpen() {
    if (out_) return true;
    std::error_code ec;
    if (settings_.file.has_parent_path()) std::filesystem::create_directories(settings_.file.parent_path(), ec);
    // Read access too, for the last byte; writes still always go to the end.
    out_ = std::fopen(settings_.file.c_str(), "a+b");
    if (!out_) return false;
    std::setvbuf(out_, nullptr, _IONBF, 0);
    auto size = std::filesystem::file_size(settings_.file, ec);
    size_ = ec ? 0 : size;
    // A run killed mid-line left its last line without an end: end it, so the first line of
    // this run stands on its own.
    if (size_ > 0 && std::fseek(out_, -1, SEEK_END) == 0) {
        int last = std::fgetc(out_);
        std::fseek(out_, 0, SEEK_END);
        if (last != '\n' && last != EOF) {
            if (std::fputc('\n', out_) == EOF) {
                Close();
                return false;
            }
            ++size_;
        }
    }
    return true;
}

void AnalyticsLogWriter::Rotate() {
    Close();
    std::error_code ec;
    if (settings_.keptFiles <= 0) {
        std::filesystem::remove(settings_.file, ec);
    } else {
        std::filesystem::remove(RotatedFile(settings_.file, settings_.keptFiles), ec);
        for (int n = settings_.keptFiles - 1; n >= 1; --n) {
            if (std::filesystem::exists(RotatedFile(settings_.file, n), ec)) std::filesystem::rename(RotatedFile(settings_.file, n), RotatedFile(settings_.file, n + 1), ec);
        }
        std::filesystem::rename(settings_.file, RotatedFile(settings_.file, 1), ec);
    }
    size_ = 0;
}

void AnalyticsLogWriter::Close() {
    if (out_) std::fclose(out_);
    out_ = nullptr;
    size_ = 0;
}

}  // namespace Engine
