#pragma once

// Part of the automatic-charge family; reads nothing (the orders list of an
// edition is read by BankpaymentChargeDeactivationInitialaizeDAO).
class BankpaymentChargeEditionInitialaizeDAO {};
