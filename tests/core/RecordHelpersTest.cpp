/*
 * Checks the record helpers on small literal records: the serialization wrappers, the dictionary
 * comparison, and the JSON validity test and renaming. Results are mostly compared as exact text,
 * so the order of members counts as well as their values.
 */
#include "core/records/DictionaryComparer.h"
#include "core/records/JsonTextTools.h"
#include "core/records/ZQSerialization.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

using Counts = std::map<std::string, int>;
using WrappedCounts = ZQ::ZQSerialization<std::string, int>;

TEST(RecordHelpers, WrappersStoreListsAndDictionariesAsObjects) {
    EXPECT_EQ(recordText(ZQ::ZQSerialization<int>({1, 2})), R"({"target":[1,2]})");
    EXPECT_EQ(recordText(WrappedCounts(Counts{{"a", 1}, {"b", 2}})), R"({"keys":["a","b"],"values":[1,2]})");
    // Keys and values are paired by position, and the surplus key "c" is dropped. A repeated key
    // is an error instead, as one of its values would be lost.
    EXPECT_EQ(parseRecord<WrappedCounts>(R"({"keys":["a","b","c"],"values":[1,2]})").ToDictionary(),
              (Counts{{"a", 1}, {"b", 2}}));
    EXPECT_THROW(parseRecord<WrappedCounts>(R"({"keys":["a","a"],"values":[1,2]})"), RecordError);
}

TEST(RecordHelpers, DictionariesAreEqualByKeysAndTheGivenEquality) {
    const DictionaryComparer<std::string, int> exact;
    // The given equality judges values only: 1 and 3 are both odd and so equal, but the keys "a"
    // and "b" still differ.
    const DictionaryComparer<std::string, int> parity([](int a, int b) { return a % 2 == b % 2; });
    EXPECT_TRUE(exact.Equals({}, {}));
    EXPECT_FALSE(exact.Equals({{"a", 1}}, {{"a", 3}}));
    EXPECT_TRUE(parity.Equals({{"a", 1}}, {{"a", 3}}));
    EXPECT_FALSE(parity.Equals({{"a", 1}}, {{"b", 1}}));
}

TEST(RecordHelpers, OnlyWholeObjectsAndArraysAreValid) {
    for (const char* text : {" {} \n", "[1]"})
        EXPECT_TRUE(JsonTextTools::IsValidJson(text)) << text;
    // A bare 7 is valid JSON by itself, but is refused here because it is neither an object nor an
    // array.
    for (const char* text : {"", "7", "{]", R"({"a":{})"})
        EXPECT_FALSE(JsonTextTools::IsValidJson(text)) << text;
}

TEST(RecordHelpers, ARenamedMemberKeepsItsPlace) {
    Json document = parseJson(R"({"in":{"a":[1],"b":2}})");
    // The new name sorts after "b", so finding it still in front shows that the member kept its
    // place and was not added anew in sorted order.
    JsonTextTools::Rename(document, Json::json_pointer("/in/a"), "z");
    // Fails because "b" is already a member of the same object. The next call fails because the
    // root has no name to change. The final comparison shows that neither attempt altered the
    // document.
    EXPECT_THROW(JsonTextTools::Rename(document, Json::json_pointer("/in/z"), "b"), std::logic_error);
    EXPECT_THROW(JsonTextTools::Rename(document, Json::json_pointer(), "root"), std::logic_error);
    EXPECT_EQ(jsonText(document), R"({"in":{"z":[1],"b":2}})");
}

} // namespace
} // namespace tavorin::test
