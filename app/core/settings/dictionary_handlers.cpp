#include "settings/dictionary_handlers.h"

#include "basekit/json_util.h"
#include "basekit/number_text.h"
#include "settings/settings_database_fault.h"

namespace qel {

using basekit::JsonUtil;

std::wstring OnGetDict(SettingsContext &context, const Json::Value &request)
{
    const basekit::TextMap names =
        context.service.dao().QueryDictForProduct(JsonUtil::GetString(request, "productName"));
    return LastSettingsReadFailed(context) ? SettingsReadFailure(context) : JsonUtil::MapToJsonStr(names);
}

std::wstring OnGetTip(SettingsContext &context, const Json::Value &request)
{
    const int id = basekit::StrToIntW(JsonUtil::GetString(request, "id"));
    const basekit::MapList rows = context.service.dao().QueryTip(id);
    return LastSettingsReadFailed(context) ? SettingsReadFailure(context) : JsonUtil::MapListToJson(rows);
}

std::wstring OnGetIndexExplanation(SettingsContext &context, const Json::Value &request)
{
    const basekit::MapList rows = context.service.dao().QueryIndexExplanations(
        JsonUtil::GetString(request, "productName"), JsonUtil::GetString(request, "castType"));
    return LastSettingsReadFailed(context) ? SettingsReadFailure(context) : JsonUtil::MapListToJson(rows);
}

} // namespace qel
