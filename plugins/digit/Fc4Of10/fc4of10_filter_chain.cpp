/*
 * Describes the four-position digit game Fc4Of10 for the shared digit chain: one straight play
 * type, four group play types given by digit multiplicities, three primary tests and the page
 * layout. Both tables are function-local statics, built on the first call and then returned by
 * reference.
 */
#include "fc4of10_filter_chain.h"

namespace plugins::fc4of10 {

using namespace digit; // NOLINT(google-build-using-namespace): the description reads as data

const DigitGame &Fc4Of10Game()
{
    // Each shape lists how often the digits repeat: {1,1,1,1} is four different digits, {2,1,1} a
    // pair and two singles, {2,2} two pairs, {3,1} a triple and a single.
    static const std::vector<PlayType> kPlayTypes = WithPlayTypeSearches({{L"zhiXuan", {}},
                                                                          {L"zu24", {{1, 1, 1, 1}}},
                                                                          {L"zu12", {{2, 1, 1}}},
                                                                          {L"zu6", {{2, 2}}},
                                                                          {L"zu4", {{3, 1}}}});
    static const DigitGame game{
        .key = L"Fc4Of10",
        .positions = 4,
        .playTypes = kPlayTypes,
        .primaryTests = {{L"numLag", RowValue::FirstDigit},
                         {L"diffNum", RowValue::DistinctDigits},
                         {L"chongMa", RowValue::RepeatedDigitOfFirstThree}},
        .repeatTests = true,
        .searches = PlayTypeSearches(kPlayTypes, 4),
        .page = {.trailer = TrailerOrder::AfterFilterFirst, .positionTextsInStraightPlay = true},
    };
    return game;
}

} // namespace plugins::fc4of10
