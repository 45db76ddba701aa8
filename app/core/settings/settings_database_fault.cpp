/*
 * Builds the messages shown when the settings database cannot be read or written, and writes each
 * one to standard error. Each message puts the file's absolute path and SQLite's error text inside
 * full-width brackets. A lock held by another program is told apart from every other failure
 * through IsLockedByAnother. At start-up, SettingsDatabaseReadable turns these messages into a
 * message box, a retry question or an exit. For request handlers, the remaining functions turn the
 * dao's last error into a JSON error reply.
 */
#include "settings/settings_database_fault.h"

#include <utility>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "basekit/json_util.h"
#include "basekit/text_convert.h"
#include "settings/text_map_value.h"

namespace qel {
namespace {

std::wstring FileAndReason(const std::wstring &file, const basekit::SqlError &error)
{
    // The error text arrives as UTF-8 and is converted to wide text, so that it joins the wide
    // file name.
    return file + L"（" + basekit::UTF8ToUnicode(error.text) + L"）";
}

std::wstring UnreadableSettingsText(const std::wstring &file, const basekit::SqlError &error)
{
    return L"设置数据库无法读取：" + FileAndReason(file, error);
}

} // namespace

std::wstring SettingsDatabaseFile(const basekit::TextMap &settings)
{
    // When "sysDb" is missing or empty, the path is empty and the caller gets an empty name, not
    // the current folder.
    const std::filesystem::path path(basekit::CStrW2CStrA(ValueOf(settings, L"sysDb")));
    if (path.empty()) {
        return std::wstring();
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // When absolute() fails, the path is named as configured. Otherwise it is normalised: with the
    // current folder /home/u, "./data/../sys.db" becomes "/home/u/sys.db".
    return basekit::CStrA2CStrW(error ? path.string() : absolute.lexically_normal().string());
}

std::wstring FailedSettingsReadMessage(const std::wstring &file, const basekit::SqlError &error)
{
    // Only a lock held by another program gets the in-use wording; every other code gets the
    // unreadable wording.
    if (basekit::IsLockedByAnother(error)) {
        return L"设置数据库正被其他程序使用：" + FileAndReason(file, error);
    }
    return UnreadableSettingsText(file, error);
}

std::wstring UnreadableSettingsMessage(const std::wstring &file, const basekit::SqlError &error)
{
    return UnreadableSettingsText(file, error) + L"。程序无法运行，将退出。";
}

std::wstring SettingsInUseQuestion(const std::wstring &file, const basekit::SqlError &error)
{
    return FailedSettingsReadMessage(file, error) + L"。请关闭使用它的程序，然后重试。";
}

std::wstring UnwritableSettingsMessage(const std::wstring &file, const basekit::SqlError &error)
{
    return L"设置数据库无法写入：" + FileAndReason(file, error);
}

void LogSettingsDatabaseFault(const std::wstring &message)
{
    // The wide message is converted to UTF-8 before printing, and it is flushed at once so the
    // line is not lost if the program exits right after.
    std::fprintf(stderr, "qel: settings database: %s\n", basekit::UnicodeToUTF8Str(message).c_str());
    std::fflush(stderr);
}

bool SettingsDatabaseReadable(const basekit::TextMap &settings, CSystemDao &dao, WindowSystem &windows)
{
    // Without the key, the dao is never consulted and the start goes on.
    if (!settings.contains(L"sysDb")) {
        return true;
    }
    const std::wstring file = SettingsDatabaseFile(settings);
    // Each locked failure asks once; choosing retry loops back to CheckReadable, so the question
    // repeats until the read works or the player stops.
    while (!dao.CheckReadable()) {
        const basekit::SqlError error = dao.lastError();
        if (!basekit::IsLockedByAnother(error)) {
            const std::wstring message = UnreadableSettingsMessage(file, error);
            LogSettingsDatabaseFault(message);
            windows.ShowMessage(message);
            windows.Exit(kUnreadableSettingsExitStatus);
            // Returns false in case Exit returns, so the caller can still stop.
            return false;
        }
        // In use, not broken: once the other program lets go, the start goes on.
        const std::wstring question = SettingsInUseQuestion(file, error);
        LogSettingsDatabaseFault(question);
        if (!windows.AskToRetry(question)) {
            windows.Exit(kUnreadableSettingsExitStatus);
            return false;
        }
    }
    return true;
}

void WarnSettingsDatabaseUnwritable(const basekit::TextMap &settings, const basekit::SqlError &error,
                                    WindowSystem &windows)
{
    const std::wstring message =
        UnwritableSettingsMessage(SettingsDatabaseFile(settings), error) + L"。更改的设置将不会保存。";
    LogSettingsDatabaseFault(message);
    windows.ShowMessage(message);
}

bool LastSettingsReadFailed(SettingsContext &context)
{
    // Any nonzero code counts as a failure; only the error the dao reports as its last is
    // consulted.
    return context.service.dao().lastError().code != 0;
}

std::wstring SettingsReadFailure(SettingsContext &context)
{
    return SettingsReadFailure(context.settings, context.service.dao().lastError());
}

std::wstring SettingsReadFailure(const basekit::TextMap &settings, const basekit::SqlError &error)
{
    const std::wstring message = FailedSettingsReadMessage(SettingsDatabaseFile(settings), error);
    LogSettingsDatabaseFault(message);
    return basekit::JsonUtil::Msg(L"error", message);
}

std::wstring ReplyOfRead(const basekit::CSqlite3Dao &dao, const basekit::TextMap &settings,
                         std::wstring reply)
{
    const basekit::SqlError error = dao.lastError();
    // The prepared reply is moved out only when the read reported code 0; otherwise it is dropped
    // for the error reply.
    return error.code != 0 ? SettingsReadFailure(settings, error) : std::move(reply);
}

std::wstring ReplyOfRead(SettingsContext &context, std::wstring reply)
{
    return ReplyOfRead(context.service.dao(), context.settings, std::move(reply));
}

std::wstring SettingsWriteFailure(SettingsContext &context, const std::wstring &failure)
{
    const basekit::SqlError error = context.service.dao().lastError();
    // A write that stored nothing while the database reported no error gets the bare failure text,
    // which is not logged.
    if (error.code == 0) {
        return basekit::JsonUtil::Msg(L"error", failure);
    }
    const std::wstring message =
        failure + UnwritableSettingsMessage(SettingsDatabaseFile(context.settings), error);
    LogSettingsDatabaseFault(message);
    return basekit::JsonUtil::Msg(L"error", message);
}

} // namespace qel
