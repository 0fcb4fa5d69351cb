#pragma once
// The renderer's memory of texts it has laid out and drawn, so that a text
// field that asks again each frame costs a look-up. It holds the texts used
// most recently within a budget of bytes and drops the oldest beyond it.

#include "engine/text/TextRequest.h"

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace Tolvo::Engine {

/// Keeps one Entry for each of the requests used most recently.
template <class Entry>
class TextCache {
public:
    explicit TextCache(std::size_t budgetBytes) : budgetBytes(budgetBytes) {}

    /// The entry for a request, now the most recently used; null if none.
    Entry* Find(const TextRequest& request) {
        auto found = index.find(request);
        if (found == index.end()) {
            return nullptr;
        }
        order.splice(order.begin(), order, found->second);
        return &found->second->entry;
    }

    /// Stores an entry of about `bytes` bytes as the most recently used, and
    /// drops the least recently used others while the budget is exceeded.
    Entry& Insert(const TextRequest& request, Entry entry, std::size_t bytes) {
        Erase(request);
        order.push_front(Node{request, std::move(entry), bytes});
        index.emplace(order.front().request, order.begin());
        totalBytes += bytes;
        Trim();
        return order.front().entry;
    }

    /// Records that the entry of a request, if any, now takes `bytes` bytes.
    void Resize(const TextRequest& request, std::size_t bytes) {
        auto found = index.find(request);
        if (found == index.end()) {
            return;
        }
        totalBytes = totalBytes - found->second->bytes + bytes;
        found->second->bytes = bytes;
        Trim();
    }

    void Clear() {
        index.clear();
        order.clear();
        totalBytes = 0;
    }

    std::size_t Count() const { return order.size(); }
    std::size_t Bytes() const { return totalBytes; }

private:
    struct Node {
        TextRequest request;
        Entry entry;
        std::size_t bytes = 0;
    };
    using Position = typename std::list<Node>::iterator;

    void Erase(const TextRequest& request) {
        auto found = index.find(request);
        if (found == index.end()) {
            return;
        }
        totalBytes -= found->second->bytes;
        order.erase(found->second);
        index.erase(found);
    }

    /// The most recently used entry always stays, however large.
    void Trim() {
        while (totalBytes > budgetBytes && order.size() > 1) {
            Erase(order.back().request);
        }
    }

    std::size_t budgetBytes;
    std::size_t totalBytes = 0;
    std::list<Node> order;  // most recently used first
    std::unordered_map<TextRequest, Position, TextRequestHash> index;
};

}  // namespace Tolvo::Engine
