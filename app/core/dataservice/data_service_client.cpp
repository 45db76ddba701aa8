/*
 * Turns a page's request into a call on the data service and returns the service's reply text.
 * Prepare finds the catalogue row for the method, and BuildParam gathers each of the row's keys
 * from the request, the runtime configuration, the client id, the lazily fetched user id or a
 * caller-supplied map. It checks integer keys and writes the values either as ordered JSON text or
 * through a map. Exchange sends the prepared request as a GET with the parameter or as a POST form
 * body. Send chains the two, PassThrough keeps only the text, and SendForObject parses a usable
 * reply into a JSON object.
 */
#include "dataservice/data_service_client.h"

#include <algorithm>
#include <cwctype>
#include <map>

#include "basekit/json_util.h"
#include "basekit/text_convert.h"
#include "dataservice/service_address_setting.h"

namespace qel {
namespace {

using basekit::JsonUtil;

std::wstring Lookup(const basekit::TextMap &map, const char *key)
{
    auto it = map.find(basekit::CStrA2CStrW(key));
    return it == map.end() ? std::wstring() : it->second;
}

// An integer's own decimal form: an optional minus and decimal digits, nothing else, written
// without leading zeros ("007" is 7, "-0" is 0), since a JSON number may not start with a zero;
// nothing for any other text.
std::optional<std::wstring> IntegerForm(const std::wstring &text)
{
    const bool negative = !text.empty() && text.front() == L'-';
    const std::size_t start = negative ? 1 : 0;
    // Empty text and a lone "-" fail the start == size test, and any non-digit, including a "+"
    // sign or spaces, fails all_of; both give nullopt.
    if (start == text.size() || !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                                             [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
        return std::nullopt;
    }
    // When every digit is zero, find_first_not_of returns npos and the min keeps the last digit.
    // So "007" gives 2 and "7", "000" gives 2 and "0", and "-0" gives 1 and "0", which the next
    // line then writes without its minus.
    const std::size_t firstDigit = std::min(text.find_first_not_of(L'0', start), text.size() - 1);
    const std::wstring digits = text.substr(firstDigit);
    return negative && digits != L"0" ? L"-" + digits : digits;
}

// A quoted JSON string: the same escapes the reply texts use are valid JSON escapes.
std::wstring Quoted(const std::wstring &value)
{
    return L"\"" + JsonUtil::Escape(value) + L"\"";
}

std::wstring WriteJson(const std::vector<std::pair<const ParamKey *, std::wstring>> &values)
{
    std::wstring text = L"{";
    for (const auto &[key, value] : values) {
        // More than the opening brace means a pair was already written, so a comma goes first;
        // this avoids a leading comma.
        if (text.size() > 1) {
            text += L",";
        }
        // Pairs are written in the row's key order. A bare key's value has already passed
        // IntegerForm, so it is written unquoted as a JSON number; every other value is escaped
        // and quoted.
        text += Quoted(basekit::CStrA2CStrW(key->name)) + L":" + (key->bare ? value : Quoted(value));
    }
    return text + L"}";
}

} // namespace

DataServiceClient::DataServiceClient(const basekit::TextMap &runtimeConfig,
                                     std::function<std::wstring()> userId)
    : runtimeConfig_(runtimeConfig), userIdSource_(std::move(userId))
{
}

std::wstring DataServiceClient::ConfigValue(const char *key) const
{
    return Lookup(runtimeConfig_, key);
}

const std::wstring &DataServiceClient::UserId()
{
    // The source is asked once: the first answer, or an empty string when there is no source, is
    // kept for every later call, and the reference stays valid as long as the client.
    if (!userId_) {
        userId_ = userIdSource_ ? userIdSource_() : std::wstring();
    }
    return *userId_;
}

BuiltParam DataServiceClient::BuildParam(const CatalogueRow &row, const Json::Value &request,
                                         const basekit::TextMap &supplied)
{
    if (row.form == ParamForm::Empty) {
        // An engaged but empty text, so Prepare treats the row as ready and sends no parameter,
        // not as a failure.
        return {std::wstring(), {}};
    }
    std::vector<std::pair<const ParamKey *, std::wstring>> values;
    for (const ParamKey &key : row.keys) {
        std::wstring value;
        switch (key.source) {
        case ValueSource::Request:
            value = JsonUtil::GetString(request, key.from);
            break;
        case ValueSource::RequestOrConfig:
            // A present, non-null request member wins even when it is an empty string; only an
            // absent or null member falls back to the configuration value of the same name.
            value = request.isObject() && request.isMember(key.from) && !request[key.from].isNull()
                        ? JsonUtil::GetString(request, key.from)
                        : ConfigValue(key.from);
            break;
        case ValueSource::Config:
            value = ConfigValue(key.from);
            break;
        case ValueSource::ClientId:
            value = kClientId;
            break;
        case ValueSource::UserId:
            value = UserId();
            break;
        case ValueSource::Supplied:
            value = Lookup(supplied, key.from);
            break;
        }
        if (key.bare) {
            std::optional<std::wstring> integer = IntegerForm(value);
            // The first key that is not an integer ends the build with an error reply naming that
            // key; the values already gathered are dropped.
            if (!integer) {
                return {std::nullopt, JsonUtil::Msg(L"error", L"请求参数" + basekit::CStrA2CStrW(key.name) +
                                                                  L"必须是整数！")};
            }
            value = std::move(*integer);
        }
        values.emplace_back(&key, std::move(value));
    }
    if (row.form == ParamForm::Json) {
        return {WriteJson(values), {}};
    }
    // Unlike the Json form, this one writes the values through MapToJsonStr, so a later key with
    // the same name overwrites an earlier one.
    basekit::TextMap map;
    for (const auto &[key, value] : values) {
        map[basekit::CStrA2CStrW(key->name)] = value;
    }
    return {JsonUtil::MapToJsonStr(map), {}};
}

Preparation DataServiceClient::Prepare(std::string_view method, const Json::Value &request,
                                       const basekit::TextMap &supplied)
{
    const CatalogueRow *row = FindServiceRequest(method, request);
    if (!row) {
        // An unknown method never reaches the network.
        return {std::nullopt, JsonUtil::Msg(L"error", L"没有该方法！")};
    }
    BuiltParam param = BuildParam(*row, request, supplied);
    if (!param.text) {
        return {std::nullopt, param.error};
    }
    return {PreparedRequest{row->verb, ConfigValue("host"), ServicePort(ConfigValue("port")),
                            basekit::CStrA2CStrW(row->path), std::move(*param.text), timeouts_},
            {}};
}

ServiceReply DataServiceClient::Exchange(const PreparedRequest &request)
{
    basekit::HttpResult result;
    if (request.verb == HttpVerb::Get) {
        result = basekit::HttpClient::Get(request.host, request.path, request.param, request.port,
                                          request.timeouts);
    } else {
        // A form body: "param=" and the text encoded as a form value, so "&", "+" and "%" in
        // what the user wrote reach the service as they were.
        const std::string body =
            "param=" + basekit::HttpClient::PercentEncode(basekit::UnicodeToUTF8Str(request.param));
        result = basekit::HttpClient::Post(request.host, request.path, body, request.port, request.timeouts);
    }
    // A transport failure and an empty body are both reported as the same service failure reply,
    // with usable set to false.
    if (!result.ok() || result.body.empty()) {
        return {false, JsonUtil::Msg(L"error", kServiceFailed)};
    }
    return {true, basekit::UTF8ToUnicode(result.body)};
}

ServiceReply DataServiceClient::Send(std::string_view method, const Json::Value &request,
                                     const basekit::TextMap &supplied)
{
    Preparation prepared = Prepare(method, request, supplied);
    if (!prepared.request) {
        return {false, prepared.error};
    }
    return Exchange(*prepared.request);
}

std::wstring DataServiceClient::PassThrough(std::string_view method, const Json::Value &request)
{
    // The page receives whatever text results, so a failed exchange gives it the error reply
    // instead of service data.
    return Send(method, request).text;
}

std::optional<Json::Value> DataServiceClient::SendForObject(std::string_view method,
                                                            const Json::Value &request,
                                                            std::wstring &errorReply,
                                                            const basekit::TextMap &supplied)
{
    ServiceReply reply = Send(method, request, supplied);
    if (!reply.usable) {
        errorReply = reply.text;
        return std::nullopt;
    }
    // The wide text goes before the tree is built: a reply of many draws is megabytes of it.
    const std::string utf8 = basekit::CStrW2CStrA(reply.text);
    std::wstring().swap(reply.text);
    Json::Value object = JsonUtil::Utf8JsonStrToJsonObj(utf8);
    // A reply that parses to anything but an object, such as an array or unparseable text, counts
    // as a service failure.
    if (!object.isObject()) {
        errorReply = JsonUtil::Msg(L"error", kServiceFailed);
        return std::nullopt;
    }
    return object;
}

} // namespace qel
