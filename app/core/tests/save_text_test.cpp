// Saving through the desktop's save dialog (here a fake): the question before a file is replaced
// concerns the file that is written, extension included, is asked once, and "no" writes nothing.
#include "handlers/save_text.h"

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/page_window.h"
#include "fake_window_system.h"
#include "support/file_facts.h"
#include "support/scratch_folder.h"

namespace qel::testing {
namespace {

namespace fs = std::filesystem;

using basekit::test_support::FileBytes;

// Each case starts from a freshly filled scratch folder, so a file written by one case cannot
// change the question asked in the next.
class SaveTextTest : public ::testing::Test {
protected:
    // The player's folder before each save: files with and without the extensions, a folder
    // named like a text file and a link to a text file.
    void FillFolder()
    {
        // Removing the whole folder and letting the next line recreate it drops files an earlier
        // case wrote, such as new.txt or ssq.sc. It also restores every kBefore file to its old
        // bytes.
        fs::remove_all(scratch_.path());
        // dir.txt exists but is a directory, so a text save of "dir" targets something that is
        // there yet is not a file. That case expects Unwritable and no question.
        fs::create_directories(scratch_.path() / "dir.txt");
        for (const auto &[name, bytes] : kBefore) {
            basekit::test_support::PutFile(scratch_.path() / name, bytes);
        }
        // The link target is relative, so it resolves to ssq.txt inside the scratch folder. The
        // "link" case expects the question to name link.txt, and the last check of each case
        // requires the link to still be a link.
        fs::create_symlink("ssq.txt", scratch_.path() / "link.txt");
    }
    std::string Path(const std::string &name) const { return scratch_.Path(name); }

    // Reference contents: after each case, every file listed here other than the one named in
    // written must still hold these bytes. The non-ASCII name checks that such a name reaches the
    // question and the dialog unchanged.
    const std::map<std::string, std::string> kBefore = {{"ssq.txt", "old ssq"},
                                                        {"mine.sc", "old scenario"},
                                                        {"ssq", "old bare ssq"},
                                                        {"追号计划2024.txt", "old plan"}};
    basekit::test_support::ScratchFolder scratch_{"qel-save"};
};

TEST_F(SaveTextTest, TheQuestionConcernsTheFileWrittenAndNoWritesNothing)
{
    constexpr auto kText = FileKind::Text;
    constexpr auto kScenario = FileKind::Scenario;
    struct Case {
        const char *what;
        FileKind kind;
        std::string suggested;
        std::vector<std::optional<std::string>> typed; ///< each dialog's answer; nothing = cancelled
        std::deque<bool> answers;                      ///< each question's answer
        std::vector<std::string> asked;                ///< the files the questions named
        std::vector<std::string> offered;              ///< the name each dialog offered
        SaveOutcome outcome;
        std::string written; ///< the file that now holds the text; empty: none
    } cases[] = {
        {"bare name, its .txt there, yes",
         kText,
         "",
         {"ssq"},
         {true},
         {"ssq.txt"},
         {""},
         SaveOutcome::Saved,
         "ssq.txt"},
        {"bare name, its .txt there, no, then cancelled",
         kText,
         "",
         {"ssq", std::nullopt},
         {false},
         {"ssq.txt"},
         {"", "ssq"},
         SaveOutcome::Cancelled,
         ""},
        {"bare name, no, then another name",
         kText,
         "",
         {"ssq", "new"},
         {false},
         {"ssq.txt"},
         {"", "ssq"},
         SaveOutcome::Saved,
         "new.txt"},
        {"name with .txt, there, yes: asked once",
         kText,
         "",
         {"ssq.txt"},
         {true},
         {"ssq.txt"},
         {""},
         SaveOutcome::Saved,
         "ssq.txt"},
        {"name with .txt, there, no, asked again, yes",
         kText,
         "",
         {"ssq.txt", "ssq.txt"},
         {false, true},
         {"ssq.txt", "ssq.txt"},
         {"", "ssq.txt"},
         SaveOutcome::Saved,
         "ssq.txt"},
        {"new name: no question", kText, "", {"new"}, {}, {}, {""}, SaveOutcome::Saved, "new.txt"},
        {"a file of the bare name is not the one written",
         kScenario,
         "",
         {"ssq"},
         {},
         {},
         {""},
         SaveOutcome::Saved,
         "ssq.sc"},
        {"scenario, its .sc there, no, then cancelled",
         kScenario,
         "",
         {"mine", std::nullopt},
         {false},
         {"mine.sc"},
         {"", "mine"},
         SaveOutcome::Cancelled,
         ""},
        {"scenario with .sc, there, yes",
         kScenario,
         "",
         {"mine.sc"},
         {true},
         {"mine.sc"},
         {""},
         SaveOutcome::Saved,
         "mine.sc"},
        {"offered name taken as offered, no, then cancelled",
         kText,
         "追号计划2024.txt",
         {"追号计划2024.txt", std::nullopt},
         {false},
         {"追号计划2024.txt"},
         {"追号计划2024.txt", "追号计划2024.txt"},
         SaveOutcome::Cancelled,
         ""},
        {"a link counts by the file it leads to",
         kText,
         "",
         {"link", std::nullopt},
         {false},
         {"link.txt"},
         {"", "link"},
         SaveOutcome::Cancelled,
         ""},
        {"a folder is no file to replace", kText, "", {"dir"}, {}, {}, {""}, SaveOutcome::Unwritable, ""},
        {"cancelled at once", kText, "", {std::nullopt}, {}, {}, {""}, SaveOutcome::Cancelled, ""},
    };
    // Cases run in order against a fresh folder and a fresh fake, so queued answers never carry
    // over from one case to the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FillFolder();
        FakeWindowSystem windows;
        for (const auto &name : c.typed) {
            // Each typed answer becomes a full path in the scratch folder, as a dialog would
            // return it. nullopt stays a cancel.
            windows.saveAnswers.push_back(name ? std::optional<std::string>(Path(*name)) : std::nullopt);
        }
        windows.replaceAnswers = c.answers;

        const SaveResult result = SaveTextToChosenFile(windows, c.kind, c.suggested, L"新的");

        std::vector<std::string> asked;
        for (const std::string &name : c.asked) {
            asked.push_back(Path(name));
        }
        // Questions are compared as full paths. Typing "ssq" for a Text save must ask about
        // …/ssq.txt, the file actually written, and never about …/ssq.
        EXPECT_EQ(windows.replaceQuestions, asked);
        // The first dialog offers the caller's suggestion. After a "no", the dialog shown again
        // offers what the player typed, e.g. "ssq" and not "ssq.txt".
        EXPECT_EQ(windows.suggestedNames, c.offered);
        EXPECT_TRUE(windows.saveAnswers.empty() && windows.replaceAnswers.empty()) << "answers left over";
        EXPECT_EQ(result.outcome, c.outcome);
        // Cancelled and Unwritable cases leave written empty, so no path or bytes are checked for
        // them.
        if (!c.written.empty()) {
            EXPECT_EQ(result.path, Path(c.written));
            EXPECT_EQ(FileBytes(scratch_.path() / c.written), "新的");
        }
        // A "no" or a cancel must leave ssq.txt at "old ssq". In the bare-name scenario case, the
        // file "ssq" keeps "old bare ssq" while ssq.sc is created beside it.
        for (const auto &[name, bytes] : kBefore) {
            if (name != c.written) {
                EXPECT_EQ(FileBytes(scratch_.path() / name), bytes) << name << " changed";
            }
        }
        // Neither a save nor a refusal may replace the link or the folder with a regular file.
        EXPECT_TRUE(fs::is_symlink(scratch_.path() / "link.txt"));
        EXPECT_TRUE(fs::is_directory(scratch_.path() / "dir.txt"));
    }
}

} // namespace
} // namespace qel::testing
