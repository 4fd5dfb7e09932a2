/*
 * Checks member lookup by name at run time, the walking of dotted paths, and the numeric test and
 * comparisons built on boxed values. The lookup tests share a fixture that registers two small
 * structs with MemberRegistry, since a class has no findable members until it is registered. The
 * numeric tests need no registration and stand outside the fixture. Expected failures are mostly
 * compared by their exact message, which ErrorOf turns into a string, so changing an error text
 * breaks these tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/errors/ArgumentExceptions.h"
#include "core/reflection/NumericType.h"
#include "core/reflection/ObjectExtension.h"

using namespace Tavix;

namespace {

struct Engine {
    int power = 0;
};

// To C++ every member here is public. What makes 'secret' non-public for the lookups is the access
// given at registration, not the declaration.
struct Car {
    std::string name = "car";
    int secret = 7;
    std::shared_ptr<Engine> engine;
    const Car* trailer = nullptr;
    static inline int made = 3;
};

class ObjectLookupTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so in one process the same classes are registered
    // several times under the same names. Registration has to tolerate that.
    void SetUp() override {
        MemberRegistry::Register<Engine>("Engine").Field("power", &Engine::power);
        MemberRegistry::Register<Car>("Car")
            .Field("name", &Car::name)
            .Field("secret", &Car::secret, MemberAccess::NonPublic)
            .Field("engine", &Car::engine)
            .Field("trailer", &Car::trailer)
            .StaticField("made", &Car::made)
            .Property("label", [](const Car& c) { return c.name + "!"; })
            .Property("power", [](const Car& c) { return c.engine ? c.engine->power : -1; });
    }
};

// E is named by the caller and F is deduced. An exception of another type passes through and fails
// the test, while a missing exception gives "(no error)", so the comparison shows what happened
// instead of passing silently.
template <class E, class F>
std::string ErrorOf(F f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST_F(ObjectLookupTest, FieldsAndPropertiesByNameAndFlags) {
    Car car;
    car.engine = std::make_shared<Engine>(Engine{90});
    EXPECT_EQ(ObjectExtension::GetField<std::string>(car, "name"), "car");
    EXPECT_EQ(ObjectExtension::GetProperty<std::string>(car, "label"), "car!");
    EXPECT_EQ(ObjectExtension::GetFieldOrProperty<int>(car, "power"), 90);  // only a property of that name
    // The flags given replace the default set, which leaves static members out, as the failing
    // lookup of 'made' without flags shows.
    EXPECT_EQ(ObjectExtension::GetField<int>(car, "made", BindingFlags::Static | BindingFlags::Public), 3);
    // Without flags the search also takes in non-public instance members.
    EXPECT_EQ(ObjectExtension::GetField<int>(car, "secret"), 7);

    // The flags decide which members count.
    EXPECT_EQ(ErrorOf<FieldNotFoundException>(
                  [&] { ObjectExtension::GetField<int>(car, "secret", BindingFlags::Instance | BindingFlags::Public); }),
              "Couldn't find a field with the name of 'secret' inside of the object 'Car'");
    EXPECT_EQ(ErrorOf<FieldNotFoundException>([&] { ObjectExtension::GetField<int>(car, "made"); }),
              "Couldn't find a field with the name of 'made' inside of the object 'Car'");
    // 'name' is registered as a field, and the property lookup does not fall back to fields.
    EXPECT_EQ(ErrorOf<PropertyNotFoundException>([&] { ObjectExtension::GetProperty<int>(car, "name"); }),
              "Couldn't find a property with the name of 'name' inside of the object 'Car'");
    EXPECT_EQ(ErrorOf<PropertyOrFieldNotFoundException>([&] { ObjectExtension::GetFieldOrProperty<int>(car, "wheels"); }),
              "Couldn't find a filed nor a property with the name of 'wheels' inside of the object 'Car'");
}

TEST_F(ObjectLookupTest, NullValuesAndWrongTypes) {
    Car car;
    // A null value gives T's default, whatever T is.
    EXPECT_EQ(ObjectExtension::GetField<std::shared_ptr<Engine>>(car, "engine"), nullptr);
    // 'trailer' is a null pointer, not an int, yet no cast error comes: null is answered with the
    // default before the types are compared.
    EXPECT_EQ(ObjectExtension::GetField<int>(car, "trailer"), 0);
    // A value of another type is a cast error, and GetFieldOrProperty lets it pass.
    EXPECT_THROW(ObjectExtension::GetField<int>(car, "name"), InvalidCastException);
    // The field holds the int 7. It is not widened to 7.0f, since lookups want the registered type
    // itself.
    EXPECT_THROW(ObjectExtension::GetFieldOrProperty<float>(car, "secret"), InvalidCastException);
    // An unregistered class has no members.
    struct Plain {
        int size = 0;
    };
    // The message still names the class, so that name cannot depend on a registration.
    EXPECT_EQ(ErrorOf<FieldNotFoundException>([] { ObjectExtension::GetField<int>(Plain{}, "size"); }),
              "Couldn't find a field with the name of 'size' inside of the object 'Plain'");
}

TEST_F(ObjectLookupTest, NestedPathsWalkThroughPointersAndSharedObjects) {
    Car trailer;
    trailer.name = "trailer";
    trailer.engine = std::make_shared<Engine>(Engine{12});
    Car car;
    // The path follows this raw pointer, so the trailer has to stay alive while the lookups run.
    car.trailer = &trailer;
    EXPECT_EQ(ObjectExtension::GetNestedObject<std::string>(car, "trailer.name"), "trailer");
    // "trailer" yields a const Car*, "engine" a shared_ptr<Engine> and "power" the int 12. Each
    // pointer is followed to the registered type behind it before the next name is looked up.
    EXPECT_EQ(ObjectExtension::GetNestedObject<int>(car, "trailer.engine.power"), 12);
    EXPECT_EQ(ObjectExtension::GetNestedObject<int>(car, "secret"), 7);  // non-public instance members count
    EXPECT_EQ(ObjectExtension::GetNestedObject<const Car*>(trailer, "trailer"), nullptr);  // null stays null
    // A null part before the end cannot be walked further.
    EXPECT_THROW(ObjectExtension::GetNestedObject<int>(car, "engine.power"), ArgumentNullException);
    // The trailer is not null here; the walk fails because static members are not part of a path.
    EXPECT_THROW(ObjectExtension::GetNestedObject<int>(car, "trailer.made"), PropertyOrFieldNotFoundException);
}

TEST(ObjectExtension, NumericTypes) {
    struct Case {
        BoxedValue value;
        bool numeric;
    };
    // Truth values and UTF-16 units do not count as numeric, although C++ treats both as
    // arithmetic types.
    const Case cases[] = {
        {BoxedValue(int8_t{1}), true}, {BoxedValue(uint16_t{1}), true}, {BoxedValue(1), true},
        {BoxedValue(1ull), true},      {BoxedValue(1.0f), true},        {BoxedValue(1.0), true},
        {BoxedValue(true), false},     {BoxedValue(u'1'), false},       {BoxedValue("1"), false},
        {BoxedValue(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(ObjectExtension::IsNumbericType(c.value), c.numeric) << c.value.ToString();
    EXPECT_TRUE(ObjectExtension::IsNumbericType(std::any(5L)));
    // A box inside a std::any is opened, so the answer is about the 2.0 and not about the wrapper.
    EXPECT_TRUE(ObjectExtension::IsNumbericType(std::any(BoxedValue(2.0))));
    EXPECT_FALSE(ObjectExtension::IsNumbericType(std::any('c')));
    EXPECT_FALSE(ObjectExtension::IsNumbericType(std::any(true)));
    static_assert(ObjectExtension::IsNumbericType<unsigned char>() && !ObjectExtension::IsNumbericType<char16_t>());
}

TEST(NumericType, ComparesInTheLeftOperandsKind) {
    NumericType<> three(BoxedValue(3)), otherThree(BoxedValue(3)), four(BoxedValue(4));
    EXPECT_TRUE(three == otherThree);
    EXPECT_FALSE(three != otherThree);
    EXPECT_TRUE(three < four);
    EXPECT_TRUE(three <= four);
    EXPECT_TRUE(three != four);
    EXPECT_FALSE(three > four);
    EXPECT_TRUE(four >= three);
    EXPECT_TRUE(three.Equals(otherThree));
    // The pointer overload compares addresses, not contents: both boxes hold 3, but only three's
    // own box is equal to it.
    EXPECT_TRUE(three.Equals(&three.value));
    EXPECT_FALSE(three.Equals(&otherThree.value));
    EXPECT_FALSE(three.Equals(static_cast<const BoxedValue*>(nullptr)));

    // NaN is neither below nor above anything.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    NumericType<> n{BoxedValue(nan)}, one{BoxedValue(1.0)};
    EXPECT_FALSE(n < one);
    EXPECT_FALSE(n > one);
    // Equality means neither below nor above, so NaN equals 1.0 here, unlike with plain doubles.
    EXPECT_TRUE(n == one);

    // The left operand is an int, and the right one is not converted to it even though 4 would
    // fit.
    EXPECT_THROW((void)(three < NumericType<>(BoxedValue(4LL))), InvalidCastException);
    EXPECT_THROW((void)(three > NumericType<>(BoxedValue(4.0))), InvalidCastException);
    EXPECT_EQ(ErrorOf<NumericTypeExpectedException>([] { NumericType<> bad(BoxedValue("3")); }),
              "The type of object in the NumericType constructor must be numeric.");
    // The constructor checks the kind but SetValue does not, so a wrong value surfaces only at the
    // next comparison, with a different message.
    NumericType<> changed(BoxedValue(1));
    changed.SetValue(BoxedValue("x"));  // not checked
    EXPECT_EQ(ErrorOf<NumericTypeExpectedException>([&] { (void)(changed < three); }),
              "Please compare valid numeric types.");
    EXPECT_EQ(ErrorOf<NumericTypeExpectedException>([&] { (void)(changed > three); }),
              "Please compare valid numeric types.");
}

TEST(NumericType, Generic) {
    NumericType<int> a(3), b(3), c(4);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a < c && a <= c && a != c && c >= a);
    EXPECT_TRUE(a.GetValueAsObject() == BoxedValue(3));
    EXPECT_EQ(a.ToString(), "3");
    // The type argument is checked when the constructor runs, not by the compiler, so this line
    // has to compile and then throw.
    EXPECT_EQ(ErrorOf<NumericTypeExpectedException>([] { NumericType<std::string> s("x"); }),
              "The type inputted into the NumericType generic must be a numeric type.");
    EXPECT_EQ(ErrorOf<NumericTypeExpectedException>([] { NumericType<bool> s(true); }),
              "The type inputted into the NumericType generic must be a numeric type.");
}
