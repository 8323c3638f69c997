// A fresh in-memory game store per test, installed as the process-wide store.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/store.h"

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = engine::Store::OpenInMemory();
        engine::SetGameStore(store_.get());
    }
    void TearDown() override { engine::SetGameStore(nullptr); }
    engine::Store& store() { return *store_; }

private:
    std::unique_ptr<engine::Store> store_;
};
