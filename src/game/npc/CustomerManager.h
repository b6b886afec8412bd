#pragma once

#include "game/frame/CSingleton.h"

#include <vector>

class Customer;

// PENDING(CustomerManager): the pool, arrivals and the customers' records.
class CustomerManager : public CSingleton<CustomerManager> {
public:
    std::vector<Ref<Customer>> m_CustomerList;
    std::vector<Ref<Customer>> m_SmellyCustomerList;

    void SaveCustomerData() {}
};
