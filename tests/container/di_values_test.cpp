// Arrays, hashes and component nodes on their own, without a loader.
#include <gtest/gtest.h>

#include <stdexcept>

#include "container/di_component.h"
#include "tests/container/describe.h"

namespace vasko {
namespace {

ValuePtr Number(int value) { return std::make_shared<DI::Integer>(value); }

TEST(ArrayOfValues, FindsByPositionInDecimal) {
  DI::Set::Array array;
  EXPECT_FALSE(array.Find(L"x"));  // nothing to look at yet
  for (int i = 0; i < 3; ++i) array.Add(Number(i * 10), std::to_wstring(i));

  // The text is read as a number and not compared with the names given to Add, so 02 finds the
  // same element as 2. A position past the end, an empty text and a number too large for an
  // integer all give null.
  const struct {
    const wchar_t* index;
    const wchar_t* expected;
  } cases[] = {{L"0", L"0"},
               {L"1", L"10"},
               {L"2", L"20"},
               {L"02", L"20"},
               {L"3", L""},
               {L"", L""},
               {L"99999999999999999999", L""}};
  for (const auto& c : cases) {
    const ValuePtr found = array.Find(c.index);
    EXPECT_EQ(found ? Describe(*found) : L"", c.expected) << c.index;
  }
  // Once the array has elements, text with anything but digits throws instead of giving null.
  for (const wchar_t* text : {L"x", L"1x"}) EXPECT_THROW(array.Find(text), std::invalid_argument) << text;
}

TEST(ArrayOfValues, KeepsTheFirstOfEachNameAndEveryNameless) {
  DI::Set::Array array;
  array.Add(Number(1), L"n");
  array.Add(Number(2), L"n");
  array.Add(Number(3), L"");
  array.Add(Number(4), L"");
  // A null value is not stored and does not claim its name either, so the 5 that follows under m
  // is accepted.
  array.Add(nullptr, L"m");
  array.Add(Number(5), L"m");
  EXPECT_EQ(Describe(array), L"[1;3;4;5;]");
}

TEST(HashOfValues, KeepsTheFirstValueOfANamedMember) {
  DI::Set::Hash hash;
  hash.Add(Number(1), L"b");
  hash.Add(Number(2), L"b");
  // A hash drops a member without a name, where an array would keep it.
  hash.Add(Number(3), L"");
  hash.Add(nullptr, L"a");
  hash.Add(Number(4), L"a");
  EXPECT_EQ(Describe(hash), L"{a=4;b=1;}");
  EXPECT_FALSE(hash.Find(L"c"));
}

struct Made : DIProduct {};

class MakingBuilder : public ComponentBuilder {
  void Build(const std::wstring&, const Params&) override { SetProduct(std::make_shared<Made>()); }
};

TEST(ComponentNode, CopySharesTheParametersButNotTheBuilder) {
  DI::Component untyped(L"a");
  EXPECT_EQ(untyped.Type(), L"#Undefined#");
  EXPECT_FALSE(untyped.Get());

  DI::Component node(L"a");
  node.SetFactory(L"Made", MakeBuilder<MakingBuilder>);
  // The first factory stays, so neither the type name nor the builder changes.
  node.SetFactory(L"Other", MakeBuilder<MakingBuilder>);
  EXPECT_EQ(node.Type(), L"Made");
  const ProductPtr product = node.Get();
  ASSERT_TRUE(product);
  // The product is made once and then returned again until ReleaseInstance.
  EXPECT_EQ(node.Get(), product);

  // Parameters set through either node show up in both, and the first value wins across them: x is
  // 1 from the copy, so the later 3 is ignored. The type is copied too, but the copy makes a
  // product of its own.
  DI::Component copy(node);
  copy.SetParam(L"x", Number(1));
  node.SetParam(L"y", Number(2));
  node.SetParam(L"x", Number(3));
  EXPECT_EQ(Describe(*node.GetParam(L"x")), L"1");
  EXPECT_TRUE(copy.GetParam(L"y"));
  EXPECT_EQ(copy.Type(), L"Made");
  const ProductPtr copied = copy.Get();
  EXPECT_TRUE(copied && copied != product);

  node.ReleaseInstance();
  // The old product is still held here, so the new one cannot reuse its address and the comparison
  // is reliable.
  EXPECT_NE(node.Get(), product);
}

}  // namespace
}  // namespace vasko
