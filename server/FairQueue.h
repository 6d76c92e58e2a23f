// Items of many keys, such as the requests of many client addresses, taken in turns: one of each key that has any, so
// that a key with a hundred items waits between its own for those of every other key, and a key with one waits for
// at most one of each. Not thread-safe.
#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

namespace server {

template <class Key, class Item>
class FairQueue {
public:
    void push(const Key& key, Item item) {
        std::deque<Item>& items = byKey_[key];
        if (items.empty()) turns_.push_back(key);
        items.push_back(std::move(item));
        ++size_;
    }

    // The first item of the key whose turn it is; that key's next turn comes after every other key's. Not when empty.
    Item pop() {
        const auto items = byKey_.find(turns_.front());
        turns_.pop_front();
        Item item = std::move(items->second.front());
        items->second.pop_front();
        if (items->second.empty()) {
            byKey_.erase(items);
        } else {
            turns_.push_back(items->first);
        }
        --size_;
        return item;
    }

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

private:
    std::deque<Key> turns_;
    std::unordered_map<Key, std::deque<Item>> byKey_;
    std::size_t size_ = 0;
};

}  // namespace server
