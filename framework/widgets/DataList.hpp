#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace GameLib::UI {

// The list a recycling list or page view shows, seen through a generic interface: entries of any
// type go in and come out as std::any. Reading an entry as another type fails with
// std::bad_any_cast; an index outside the list fails with std::out_of_range.
class IDataList {
public:
    virtual ~IDataList() = default;
    virtual int Count() const = 0;
    virtual std::any Get(int index) const = 0;
    virtual void Set(int index, std::any value) = 0;
    virtual void Add(std::any value) = 0;
    // -1 when absent or of another type.
    virtual int IndexOf(const std::any& value) const = 0;
    virtual void RemoveAt(int index) = 0;
    // Whether two entries are the very same object: shared objects compare by address, plain
    // values never do (so items showing plain values are bound again at every layout pass).
    virtual bool Same(const std::any& a, const std::any& b) const = 0;

protected:
    IDataList() = default;
};

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

// Adapts a vector the caller keeps: changes made through the list show in the caller's vector.
template <class T>
class DataList final : public IDataList {
public:
    explicit DataList(std::shared_ptr<std::vector<T>> items) : items_(std::move(items)) {
        if (!items_)
            items_ = std::make_shared<std::vector<T>>();
    }

    const std::shared_ptr<std::vector<T>>& items() const { return items_; }

    int Count() const override { return static_cast<int>(items_->size()); }
    std::any Get(int index) const override { return items_->at(Checked(index)); }
    void Set(int index, std::any value) override {
        items_->at(Checked(index)) = std::any_cast<T>(std::move(value));
    }
    void Add(std::any value) override { items_->push_back(std::any_cast<T>(std::move(value))); }
    int IndexOf(const std::any& value) const override {
        if constexpr (std::equality_comparable<T>) {
            const T* wanted = std::any_cast<T>(&value);
            if (!wanted)
                return -1;
            for (std::size_t i = 0; i < items_->size(); ++i)
                if ((*items_)[i] == *wanted)
                    return static_cast<int>(i);
        }
        return -1;
    }
    void RemoveAt(int index) override { items_->erase(items_->begin() + Checked(index)); }
    bool Same(const std::any& a, const std::any& b) const override {
        if constexpr (detail::IsSharedPtr<T>::value) {
            const T* x = std::any_cast<T>(&a);
            const T* y = std::any_cast<T>(&b);
            return x && y && *x && *x == *y;
        } else {
            return false;
        }
    }

private:
    std::size_t Checked(int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range("data list index out of range");
        return static_cast<std::size_t>(index);
    }

    std::shared_ptr<std::vector<T>> items_;
};

template <class T>
std::shared_ptr<IDataList> MakeDataList(std::shared_ptr<std::vector<T>> items) {
    return std::make_shared<DataList<T>>(std::move(items));
}

}  // namespace GameLib::UI
