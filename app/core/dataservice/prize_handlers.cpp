/*
 * Two request handlers check a bet against a draw: OnZjCheck against the draw the data service
 * reports, OnTouZhuYuSuan against an imaginary draw built from the bet. Both first read the bet
 * from "redStr" and "blueStr" and refuse a malformed one before the service is asked. Only then is
 * the request forwarded. The prize counts come from the bound chain's zjCheck, or from
 * calculation::CheckPrizes when the window has no chain, and are added to the service's reply as
 * "zjZhuShu".
 */
#include "dataservice/prize_handlers.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "basekit/json_util.h"
#include "basekit/number_text.h"
#include "basekit/string_split.h"
#include "calculation/history/history_draw.h"
#include "calculation/prize_check.h"

namespace qel {
namespace {

using basekit::JsonUtil;

// The longest lists the pages let a user pick (the largest pool is 35 front numbers).
constexpr std::size_t kMaxFrontNumbers = 35;
constexpr std::size_t kMaxBackNumbers = 16;
// Numbers a game draws: at most seven front numbers and two back numbers.
constexpr int kMaxDrawn = 10;

// front and back are the texts as the request gave them and go to the prize check unchanged; the
// pieces are those texts split at commas, so ImaginaryDraw copies numbers exactly as typed, in the
// order given.
struct Bet {
    std::wstring front;
    std::wstring back;
    std::vector<std::wstring> frontPieces;
    std::vector<std::wstring> backPieces;
};

std::wstring Error(const std::wstring &message)
{
    return JsonUtil::Msg(L"error", message);
}

// A list of distinct numbers of at most `limit` entries; an empty text is an empty list.
bool ReadBetList(const std::wstring &text, std::size_t limit, std::vector<std::wstring> &pieces)
{
    // Cleared first, so an empty text yields an empty list rather than the pieces of an earlier
    // call.
    pieces.clear();
    if (text.empty()) {
        return true;
    }
    const std::optional<std::vector<int>> numbers = calculation::ReadDrawNumbers(text);
    // Duplicates are caught by set size: "01,05,05" parses to three numbers but a set of two, so
    // it is refused.
    if (!numbers || numbers->size() > limit ||
        std::set<int>(numbers->begin(), numbers->end()).size() != numbers->size()) {
        return false;
    }
    pieces = basekit::StrSplit(text, L",");
    return true;
}

// The bet of the request, or the reason it is not one.
std::optional<Bet> ReadBet(const Json::Value &request, std::wstring &errorReply)
{
    Bet bet{JsonUtil::GetString(request, "redStr"), JsonUtil::GetString(request, "blueStr"), {}, {}};
    // The front list is required, while an empty back list is accepted as no back numbers.
    if (bet.front.empty() || !ReadBetList(bet.front, kMaxFrontNumbers, bet.frontPieces) ||
        !ReadBetList(bet.back, kMaxBackNumbers, bet.backPieces)) {
        errorReply = Error(L"投注号码格式不正确，请用逗号分隔不重复的号码！");
        return std::nullopt;
    }
    return bet;
}

// The service's reply with the counts; it is taken, not copied, since the reply may be large.
std::wstring AnswerWithCounts(Json::Value reply, const std::vector<int> &counts)
{
    Json::Value zjZhuShu(Json::arrayValue);
    for (int count : counts) {
        zjZhuShu.append(count);
    }
    reply["zjZhuShu"] = zjZhuShu;
    return JsonUtil::ObjToJsonStr(reply);
}

std::vector<int> Check(CFilterContext &filter, const Bet &bet, const std::wstring &category,
                       const std::wstring &drawn)
{
    // Both paths get the same four texts, so the reply has the same shape with or without a
    // plug-in.
    if (filter.chain()) {
        return filter.chain()->zjCheck(bet.front, bet.back, category, drawn);
    }
    return calculation::CheckPrizes(bet.front, bet.back, category, drawn);
}

// An integer member in [low, high]; nothing when it is missing, not an integer or outside.
std::optional<int> CountMember(const Json::Value &request, const char *key, int low, int high)
{
    // Every low bound used in this file is 0 or more, so this sentinel is out of range wherever it
    // is read.
    constexpr int kUnread = -1000000;
    const int value = JsonUtil::GetInt(request, key, kUnread);
    if (value == kUnread || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::wstring ImaginaryDraw(const std::vector<std::wstring> &front, const std::vector<std::wstring> &back,
                           int hitFront, int hitBack, int drawFront, int drawBack, bool specialFromFront)
{
    // The result is hitFront front pieces, filler up to drawFront, then hitBack back pieces and
    // filler up to drawBack. For example, front {"01","02","03"}, back {"05"}, hitFront 2,
    // drawFront 3, hitBack 1 and drawBack 1 give "01,02,<filler>,05". Callers must keep hitFront
    // plus hitBack within the front pieces when specialFromFront, and hitBack within the back
    // pieces otherwise.
    const std::wstring filler = basekit::IntToStrW(kFillerNumber) + L",";
    std::wstring text;
    for (int i = 0; i < hitFront; ++i) {
        text += front[static_cast<std::size_t>(i)] + L",";
    }
    for (int i = hitFront; i < drawFront; ++i) {
        text += filler;
    }
    for (int i = 0; i < hitBack; ++i) {
        // The special hits are the front pieces after the hit ones, so no picked number counts as
        // both a front hit and a special hit.
        text += (specialFromFront ? front[static_cast<std::size_t>(hitFront) + static_cast<std::size_t>(i)]
                                  : back[static_cast<std::size_t>(i)]) +
                L",";
    }
    for (int i = hitBack; i < drawBack; ++i) {
        text += filler;
    }
    // Drops the trailing comma; the text stays empty only when every count is 0.
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

std::wstring OnZjCheck(DataServiceClient &service, CFilterContext &filter, const Json::Value &request)
{
    std::wstring error;
    const std::optional<Bet> bet = ReadBet(request, error);
    if (!bet) {
        return error;
    }
    // On failure, error already holds the reply to return.
    std::optional<Json::Value> reply = service.SendForObject("zjCheck", request, error);
    if (!reply) {
        return error;
    }
    const std::wstring category = JsonUtil::GetString(request, "lotteryCategory");
    // The reply's "lottery" member is the drawn numbers text the bet is checked against.
    const std::vector<int> counts = Check(filter, *bet, category, JsonUtil::GetString(*reply, "lottery"));
    return AnswerWithCounts(std::move(*reply), counts);
}

std::wstring OnTouZhuYuSuan(DataServiceClient &service, CFilterContext &filter, const Json::Value &request)
{
    std::wstring error;
    const std::optional<Bet> bet = ReadBet(request, error);
    if (!bet) {
        return error;
    }
    const std::wstring category = JsonUtil::GetString(request, "lotteryCategory");
    // The special number of this game comes from the front pool.
    const bool specialFromFront = category.find(L"Fc7Of30") != std::wstring::npos;
    // At least one front number is drawn; a game may draw no back numbers.
    const std::optional<int> drawFront = CountMember(request, "lotNum", 1, kMaxDrawn);
    const std::optional<int> drawBack = CountMember(request, "backLotNum", 0, kMaxDrawn);
    if (!drawFront || !drawBack) {
        return Error(L"开奖号码个数不正确！");
    }
    const int frontGiven = static_cast<int>(bet->frontPieces.size());
    // The bound is both the drawn count and the picked count, which keeps ImaginaryDraw's front
    // indexes in range.
    const std::optional<int> hitFront =
        CountMember(request, "zhongRedNum", 0, std::min(*drawFront, frontGiven));
    if (!hitFront) {
        return Error(L"红球（前区）中奖个数不能超过开奖个数和所选号码个数！");
    }
    const int backGiven =
        specialFromFront ? frontGiven - *hitFront : static_cast<int>(bet->backPieces.size());
    const std::optional<int> hitBack =
        CountMember(request, "zhongBlueNum", 0, std::min(*drawBack, backGiven));
    if (!hitBack) {
        return Error(specialFromFront ? L"特别号中奖个数不能超过开奖个数和余下的所选号码个数！"
                                      : L"蓝球（后区）中奖个数不能超过开奖个数和所选号码个数！");
    }
    // The service is asked only once every count has passed its check.
    std::optional<Json::Value> reply = service.SendForObject("touZhuYuSuan", request, error);
    if (!reply) {
        return error;
    }
    const std::wstring drawn = ImaginaryDraw(bet->frontPieces, bet->backPieces, *hitFront, *hitBack,
                                             *drawFront, *drawBack, specialFromFront);
    const std::vector<int> counts = Check(filter, *bet, category, drawn);
    return AnswerWithCounts(std::move(*reply), counts);
}

} // namespace qel
