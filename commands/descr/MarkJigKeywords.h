#pragma once
// The keywords of the marker jigs, by their place in each prompt's list.
#include "KOBAR_MarkJig.h"

#include <vector>

using KeywordAction = KOBAR_MarkJig::KeywordAction;

// Dash and single spider: ortho, join, three text directions and the side.
inline std::vector<KeywordAction> joinableKeywords()
{
    return {{KeywordAction::Ortho, 0, L"Ortho"},           {KeywordAction::Join, 0, L"Join"},
            {KeywordAction::Direction, 0, L"Aligned"},     {KeywordAction::Direction, 2, L"Horizontal"},
            {KeywordAction::Direction, 3, L"Vertical"},    {KeywordAction::ChangeSide, 0, L"Side"}};
}

// The four text directions and the side, then the marker types 0 to 5 and the automatic ones.
inline void appendDirectionsAndTypes(std::vector<KeywordAction>& keywords, std::initializer_list<KeywordAction> automatic)
{
    keywords.insert(keywords.end(), {{KeywordAction::Direction, 0, L"Aligned"},
                                     {KeywordAction::Direction, 1, L"Normal"},
                                     {KeywordAction::Direction, 2, L"Horizontal"},
                                     {KeywordAction::Direction, 3, L"Vertical"},
                                     {KeywordAction::ChangeSide, 0, L"Side"},
                                     {KeywordAction::Type, 0, L"Type0"},
                                     {KeywordAction::Type, 1, L"Type1"},
                                     {KeywordAction::Type, 2, L"Type2"},
                                     {KeywordAction::Type, 3, L"Type3"},
                                     {KeywordAction::Type, 4, L"Type4"},
                                     {KeywordAction::Type, 5, L"Type5"}});
    keywords.insert(keywords.end(), automatic);
}
