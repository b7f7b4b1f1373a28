#pragma once
// Insertion-ordered list of shared objects. A walk survives the removal of
// any element (the one just visited included): removed slots are emptied and
// only compacted once no walk is running. Elements added during a walk are
// visited by it.

#include <cstddef>
#include <memory>
#include <vector>

namespace plat {

template <class T>
class TList {
public:
    using Ptr = std::shared_ptr<T>;

    void AddLast(Ptr item) {
        slots_.push_back(std::move(item));
        ++count_;
    }
    int Count() const { return static_cast<int>(count_); }
    bool Empty() const { return count_ == 0; }

    // Removes the first element that is the same object.
    bool Remove(const T* item) {
        for (auto& slot : slots_) {
            if (slot && slot.get() == item) {
                slot.reset();
                --count_;
                compactIfIdle();
                return true;
            }
        }
        return false;
    }
    bool Remove(const Ptr& item) { return Remove(item.get()); }
    bool Contains(const T* item) const {
        for (auto& slot : slots_)
            if (slot && slot.get() == item) return true;
        return false;
    }

    void Clear() {
        for (auto& slot : slots_) slot.reset();
        count_ = 0;
        compactIfIdle();
    }

    // The element at a position of the walk order (nullptr when out of range).
    Ptr At(int position) const {
        int i = 0;
        for (auto& slot : slots_) {
            if (!slot) continue;
            if (i++ == position) return slot;
        }
        return nullptr;
    }
    Ptr First() const { return At(0); }
    Ptr Last() const {
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it)
            if (*it) return *it;
        return nullptr;
    }

    // A copy of the current elements, in order.
    std::vector<Ptr> Snapshot() const {
        std::vector<Ptr> out;
        out.reserve(count_);
        for (auto& slot : slots_)
            if (slot) out.push_back(slot);
        return out;
    }

    // for (auto& item : list.Walk()) ... ; removal of any element is safe.
    class Walker {
    public:
        class iterator {
        public:
            iterator(TList* list, std::size_t i) : list_(list), i_(i) { skip(); }
            Ptr operator*() const { return list_->slots_[i_]; }
            iterator& operator++() {
                ++i_;
                skip();
                return *this;
            }
            bool operator!=(const iterator& other) const { return i_ != other.i_; }

        private:
            void skip() {
                while (i_ < list_->slots_.size() && !list_->slots_[i_]) ++i_;
                if (i_ >= list_->slots_.size()) i_ = kEnd;
            }
            TList* list_;
            std::size_t i_;
        };
        explicit Walker(TList* list) : list_(list) { ++list_->walks_; }
        ~Walker() {
            --list_->walks_;
            list_->compactIfIdle();
        }
        Walker(const Walker&) = delete;
        Walker& operator=(const Walker&) = delete;
        iterator begin() { return iterator(list_, 0); }
        iterator end() { return iterator(list_, kEnd); }

    private:
        TList* list_;
    };
    Walker Walk() { return Walker(this); }

    template <class F>
    void ForEach(F f) {
        for (auto item : Walk()) f(item);
    }

private:
    static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
    void compactIfIdle() {
        if (walks_ != 0) return;
        std::size_t out = 0;
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i]) slots_[out++] = std::move(slots_[i]);
        slots_.resize(out);
    }
    std::vector<Ptr> slots_;
    std::size_t count_ = 0;
    int walks_ = 0;
};

}  // namespace plat
