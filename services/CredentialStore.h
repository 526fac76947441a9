// MCredentialStore: secrets kept by the platform's credential store (the
// macOS keychain, the desktop's secret service), behind an interface that
// tests replace. Never falls back to storing a secret anywhere else.
#pragma once

#include <memory>

class QString;

class MCredentialStore
{
public:
    enum Result
    {
        Ok,
        NotFound,
        Failed,  // no store answered, access was refused, or it timed out
    };

    virtual ~MCredentialStore();

    // error receives a description for the log; it never holds the secret.
    virtual Result readSecret(QString const& service, QString const& key, QString& secret, QString& error) = 0;
    virtual Result writeSecret(QString const& service, QString const& key, QString const& secret,
                               QString& error) = 0;
    // Removing an entry that does not exist gives NotFound.
    virtual Result removeSecret(QString const& service, QString const& key, QString& error) = 0;
};

// The store the program uses: the platform's unless a test put another in place.
MCredentialStore& credentialStore();

// Puts a store in place of the platform's (not owned); null restores the
// platform's. Returns the store that was in place.
MCredentialStore* setCredentialStore(MCredentialStore* store);

// The platform store through QtKeychain. Waits for each answer with a local
// event loop, at most timeoutMs.
std::unique_ptr<MCredentialStore> makePlatformCredentialStore(int timeoutMs = 10000);
