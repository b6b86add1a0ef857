#pragma once

// Card services: card blocking and a card's secondary accounts (list, link,
// separation). The cheque-and-card menu opens their screens by name; the
// archive opens their receipts; the secondary-accounts panel confirms a
// held link reply.
void registerCardsFeatures();
