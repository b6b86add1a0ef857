#pragma once

// Part of the automatic-charge family; reads nothing.
class BankpaymentChargeEditionConfirmDAO {};
