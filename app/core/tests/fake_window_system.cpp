/*
 * A window system for the tests that records each request the core makes and answers it from
 * queues the test fills in advance. RunModal replays popupRequests through the pop-up's Execute,
 * after onModal, while the pop-up counts as open. Posted tasks wait under a mutex until RunPosted
 * runs them. File dialogs and replace questions take their answers from the front of their queues.
 */
#include "fake_window_system.h"

#include "bridge/page_window.h"

namespace qel::testing {

void FakeWindowSystem::RunModal(PageWindow &popup, const WindowPlacement &p, const std::string &url)
{
    windows.push_back({url, p, true});
    if (onModal) {
        onModal(popup);
    }
    for (const std::wstring &request : popupRequests) {
        popupReplies.push_back(popup.Execute(request));
    }
}

void FakeWindowSystem::ShowModeless(std::unique_ptr<PageWindow> popup, const WindowPlacement &p,
                                    const std::string &url)
{
    windows.push_back({url, p, false});
    modeless.push_back(std::move(popup));
}

void FakeWindowSystem::PostToUserInterface(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        posted_.push_back(std::move(task));
        // The count only grows, and RunPosted never resets it, so WaitForPosted measures every
        // task posted since the fake was made.
        ++postedCount_;
    }
    postedArrived_.notify_all();
}

bool FakeWindowSystem::AskToRetry(const std::wstring &text)
{
    retryQuestions.push_back(text);
    return onRetryQuestion ? onRetryQuestion(text) : false;
}

bool FakeWindowSystem::ConfirmReplace(const std::string &path)
{
    replaceQuestions.push_back(path);
    // No answers queued means yes, so a test has to queue a no to make the core refuse a replace.
    if (replaceAnswers.empty()) {
        return true;
    }
    const bool answer = replaceAnswers.front();
    replaceAnswers.pop_front();
    return answer;
}

bool FakeWindowSystem::WaitForPosted(std::size_t count, std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(postedMutex_);
    return postedArrived_.wait_for(lock, limit, [&] { return postedCount_ >= count; });
}

std::size_t FakeWindowSystem::RunPosted()
{
    std::deque<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        // The queue is swapped out under the lock and the tasks run without it. A task that posts
        // again goes into the next batch and does not deadlock on the mutex.
        tasks.swap(posted_);
    }
    for (auto &task : tasks) {
        task();
    }
    return tasks.size();
}

std::optional<std::string> FakeWindowSystem::Next(std::deque<std::optional<std::string>> &answers,
                                                  FileKind kind)
{
    dialogKinds.push_back(kind);
    // The kind is recorded even when no answer is queued. An empty queue gives the same nullopt as
    // a cancelled dialog.
    if (answers.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace qel::testing
