#pragma once
// A doubly linked list: new values at the head, the oldest at the tail. It owns its
// elements, not what a stored pointer points to.
#include <cstdint>

template <class T, class ArgT>
class CListaT {
public:
    struct SElem {
        SElem* Next;  // towards the tail: the next older element
        SElem* Prev;  // towards the head: the next newer element
        T Data;
    };

    SElem* Head = nullptr;
    SElem* Tail = nullptr;
    int32_t Count = 0;

    CListaT() = default;
    CListaT(const CListaT&) = delete;
    CListaT& operator=(const CListaT&) = delete;
    ~CListaT() { Clear(); }

    void Add(ArgT value) {
        SElem* e = new SElem{Head, nullptr, value};
        if (Head) Head->Prev = e;
        else Tail = e;
        Head = e;
        ++Count;
    }

    // Unlinks and deletes the element the iterator points to; the iterator moves on to
    // the next older element first, so a walk from the head can go on.
    void Remove(SElem*& it) {
        SElem* e = it;
        it = e->Next;
        if (e->Prev) e->Prev->Next = e->Next;
        else Head = e->Next;
        if (e->Next) e->Next->Prev = e->Prev;
        else Tail = e->Prev;
        delete e;
        --Count;
    }

    // The head's value, removed; an empty list gives a default value and stays as it is.
    T Pop() {
        if (!Head) return T{};
        T value = Head->Data;
        SElem* e = Head;
        Remove(e);
        return value;
    }

    void Clear() {
        while (Head) {
            SElem* e = Head;
            Head = e->Next;
            delete e;
        }
        Tail = nullptr;
        Count = 0;
    }
};
