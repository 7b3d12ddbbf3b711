// Tables made once per process and never destroyed by the exit handlers, so that a host thread
// still inside a request while the process exits finds them whole. Unloading the module
// releases them, as nothing of the module can run after that.
#pragma once

#include <new>
#include <utility>

namespace dtm {

namespace lasting {
// Every table made, newest first, for the release at unload.
struct Entry {
    void* table = nullptr;
    void (*release)(void* table) = nullptr;
    Entry* next = nullptr;
};
void enlist(Entry* entry);
}  // namespace lasting

// A table made by `make()` in storage of its own. It has no destructor, so a function-local
// `static const Lasting<T>` registers nothing with the exit handlers.
template <class T>
class Lasting {
public:
    template <class Make>
    explicit Lasting(Make make) {
        entry_.table = new (storage_) T(make());
        entry_.release = [](void* table) { static_cast<T*>(table)->~T(); };
        lasting::enlist(&entry_);
    }
    Lasting(const Lasting&) = delete;
    Lasting& operator=(const Lasting&) = delete;

    T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }
    const T& get() const { return *std::launder(reinterpret_cast<const T*>(storage_)); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
    lasting::Entry entry_;
};

}  // namespace dtm
