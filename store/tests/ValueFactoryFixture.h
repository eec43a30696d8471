#pragma once
// A test of the value factory with only the registrations it is given: the
// factories other tests registered are put aside for the test and come back
// afterwards. make<T>(code) asks the factory for a code and checks that it
// gives a value of that code and of the class T.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>

#include "store/ddDepot.h"
#include "store/valueFactory.h"

class ValueFactoryFixture : public ::testing::Test {
protected:
    explicit ValueFactoryFixture(void (*registerValues)()) : registerValues_(registerValues) {}
    void SetUp() override {
        saved_ = valueFactory::ddSerialFactories;
        valueFactory::ddSerialFactories.clear();
        registerValues_();
    }
    void TearDown() override { valueFactory::ddSerialFactories = saved_; }
    template <class T>
    std::shared_ptr<T> make(int32_t code) {
        auto v = valueFactory::ddCreateInstanceFrom(dd.get(), code);
        EXPECT_TRUE(v) << code;
        if (v) {
            EXPECT_EQ(v->serializTYP(), code);
        }
        auto t = std::dynamic_pointer_cast<T>(v);
        EXPECT_TRUE(t) << "code " << code << " made another class";
        return t;
    }
    ddDepotRef dd = ddDepot::make();

private:
    void (*registerValues_)();
    std::map<int32_t, valueFactory::ddSerialFactory> saved_;
};
