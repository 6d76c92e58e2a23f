// Items of many keys, such as the requests of many client addresses, taken in turns: one of each key that has any, so
// that a key with a hundred items waits between its own for those of every other key, and a key with one waits for
// at most one of each. Not thread-safe.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

namespace server {

template <class Key, class Item>
class FairQueue {
public:
    void push(const Key& key, Item item) {
        Items& items = byKey_[key];
        items.queue.push_back(std::move(item));
        if (!items.hasTurn) {
            items.hasTurn = true;
            turns_.push_back(key);
        }
        ++size_;
    }

    // The first item of the key whose turn it is; that key's next turn comes after every other key's. Not when empty.
    Item pop() {
        for (;;) {
            const auto items = byKey_.find(turns_.front());
            turns_.pop_front();
            items->second.hasTurn = false;
            // A key whose items were all taken out still has its turn listed.
            if (items->second.queue.empty()) {
                byKey_.erase(items);
                continue;
            }
            Item item = std::move(items->second.queue.front());
            items->second.queue.pop_front();
            if (items->second.queue.empty()) {
                byKey_.erase(items);
            } else {
                items->second.hasTurn = true;
                turns_.push_back(items->first);
            }
            --size_;
            return item;
        }
    }

    // Takes out an item that is no longer wanted, if it is there.
    void remove(const Key& key, const Item& item) {
        const auto items = byKey_.find(key);
        if (items == byKey_.end()) return;
        const auto found = std::find(items->second.queue.begin(), items->second.queue.end(), item);
        if (found == items->second.queue.end()) return;
        items->second.queue.erase(found);
        --size_;
    }

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

private:
    struct Items {
        std::deque<Item> queue;
        bool hasTurn = false;  // listed among the turns
    };

    std::deque<Key> turns_;
    std::unordered_map<Key, Items> byKey_;
    std::size_t size_ = 0;
};

}  // namespace server
