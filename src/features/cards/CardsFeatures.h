#pragma once

// Card services: card blocking, a card's secondary accounts (list, link,
// separation) and cardless withdrawal. The cheque-and-card menu opens their
// screens by name; the archive opens their receipts; the secondary-accounts
// panel confirms a held link reply, and the cardless screens confirm the held
// replies 81 and 85.
void registerCardsFeatures();
