/*
 * Answers three settings reads. Each takes its text parameters from the request, runs one dao
 * query and passes the JSON of the rows to ReplyOfRead with the context. The query and its JSON
 * are both made before ReplyOfRead runs.
 */
#include "settings/dictionary_handlers.h"

#include "basekit/json_util.h"
#include "basekit/number_text.h"
#include "settings/settings_database_fault.h"

namespace qel {

using basekit::JsonUtil;

std::wstring OnGetDict(SettingsContext &context, const Json::Value &request)
{
    return ReplyOfRead(context, JsonUtil::MapToJsonStr(context.service.dao().QueryDictForProduct(
                                    JsonUtil::GetString(request, "productName"))));
}

std::wstring OnGetTip(SettingsContext &context, const Json::Value &request)
{
    // The id comes as text and is converted with StrToIntW, whereas OnChangeState reads its id
    // with GetInt.
    const int id = basekit::StrToIntW(JsonUtil::GetString(request, "id"));
    return ReplyOfRead(context, JsonUtil::MapListToJson(context.service.dao().QueryTip(id)));
}

std::wstring OnGetIndexExplanation(SettingsContext &context, const Json::Value &request)
{
    return ReplyOfRead(
        context, JsonUtil::MapListToJson(context.service.dao().QueryIndexExplanations(
                     JsonUtil::GetString(request, "productName"), JsonUtil::GetString(request, "castType"))));
}

} // namespace qel
