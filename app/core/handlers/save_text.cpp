#include "handlers/save_text.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "basekit/json_util.h"
#include "basekit/text_convert.h"
#include "files/user_files.h"

namespace qel {
namespace {

// Whether writing path replaces a file the user has. A link counts by what it leads to: one to a
// file stands for that file, a dangling one holds nothing to lose. A folder is no file to replace;
// the write refuses it and says so.
bool ReplacesAFile(const std::string &path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// The path a save writes: the chosen name with its kind's extension. The question is asked here,
// not by the dialog, because only here is that name known: a dialog that asked about the typed
// "ssq" would let "ssq.txt" be replaced unasked. Answered no, the dialog comes back with the name
// as typed, as GTK's own question leaves it; nothing when the dialog is cancelled.
std::optional<std::string> ChooseTarget(WindowSystem &windows, FileKind kind, std::string offered)
{
    for (;;) {
        std::optional<std::string> chosen = windows.ChooseFileToSave(kind, offered);
        if (!chosen) {
            return std::nullopt;
        }
        std::string path = WithExtension(*chosen, kind);
        if (!ReplacesAFile(path) || windows.ConfirmReplace(path)) {
            return path;
        }
        offered = std::filesystem::path(*chosen).filename().string();
    }
}

} // namespace

SaveResult SaveTextToChosenFile(WindowSystem &windows, FileKind kind, const std::string &suggestedName,
                                const std::wstring &text)
{
    std::optional<std::string> target = ChooseTarget(windows, kind, suggestedName);
    if (!target) {
        return {};
    }
    SaveResult result;
    result.path = std::move(*target);
    result.error = WriteUserFile(result.path, text);
    result.outcome = result.error ? SaveOutcome::Unwritable : SaveOutcome::Saved;
    return result;
}

std::wstring SaveReply(const SaveResult &result, const std::wstring &cancelFlag)
{
    using basekit::JsonUtil;
    switch (result.outcome) {
    case SaveOutcome::Saved:
        return JsonUtil::Msg(L"ok", L"保存成功！");
    case SaveOutcome::Cancelled:
        return JsonUtil::Msg(cancelFlag, L"保存取消！");
    case SaveOutcome::Unwritable:
        break;
    }
    // As the settings database's messages do: the file, then the system's own words for why.
    return JsonUtil::Msg(L"error", L"保存失败：文件无法写入：" + basekit::UTF8ToUnicode(result.path) + L"（" +
                                       basekit::UTF8ToUnicode(result.error.message()) + L"）");
}

} // namespace qel
