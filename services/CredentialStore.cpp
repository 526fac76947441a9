#include "services/CredentialStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QThread>
#include <QTimer>

#include <qt6keychain/keychain.h>

MCredentialStore::~MCredentialStore() = default;

namespace {

class KeychainStore final : public MCredentialStore
{
public:
    explicit KeychainStore(int timeoutMs) : m_timeoutMs(timeoutMs) {}

    Result readSecret(QString const& service, QString const& key, QString& secret, QString& error) override
    {
        auto* job = new QKeychain::ReadPasswordJob(service);
        job->setKey(key);
        return run(job, error, [&] { secret = job->textData(); });
    }

    Result writeSecret(QString const& service, QString const& key, QString const& secret,
                       QString& error) override
    {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setKey(key);
        job->setTextData(secret);
        return run(job, error, [] {});
    }

    Result removeSecret(QString const& service, QString const& key, QString& error) override
    {
        auto* job = new QKeychain::DeletePasswordJob(service);
        job->setKey(key);
        return run(job, error, [] {});
    }

private:
    // Starts the job and waits for it. A job that finishes in time is read
    // through onSuccess and deleted here; one that does not is left to
    // delete itself when the store answers at last.
    template <typename OnSuccess>
    Result run(QKeychain::Job* job, QString& error, OnSuccess&& onSuccess) const
    {
        // The jobs answer through the event loop of the calling thread.
        if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread()) {
            delete job;
            error = QStringLiteral("the credential store can only be used from the main thread");
            return Failed;
        }
        job->setAutoDelete(false);
        // Never keep the secret in a plain settings file when no store answers.
        job->setInsecureFallback(false);

        bool finished = false;
        {
            QEventLoop loop;
            // The loop is the context: the connection ends with it.
            QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
                finished = true;
                loop.quit();
            });
            QTimer timer;
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(m_timeoutMs);
            job->start();
            if (!finished)
                loop.exec(QEventLoop::ExcludeUserInputEvents);
        }

        if (!finished) {
            job->setAutoDelete(true);
            error = QStringLiteral("the credential store did not answer");
            return Failed;
        }
        Result result = Failed;
        switch (job->error()) {
        case QKeychain::NoError:
            onSuccess();
            result = Ok;
            break;
        case QKeychain::EntryNotFound:
            result = NotFound;
            break;
        default:
            error = job->errorString();
            break;
        }
        delete job;
        return result;
    }

    int m_timeoutMs;
};

MCredentialStore& platformStore()
{
    static std::unique_ptr<MCredentialStore> store = makePlatformCredentialStore();
    return *store;
}

MCredentialStore* s_replacement = nullptr;

} // namespace

MCredentialStore& credentialStore()
{
    return s_replacement ? *s_replacement : platformStore();
}

MCredentialStore* setCredentialStore(MCredentialStore* store)
{
    MCredentialStore* const previous = s_replacement ? s_replacement : &platformStore();
    s_replacement = store;
    return previous;
}

std::unique_ptr<MCredentialStore> makePlatformCredentialStore(int timeoutMs)
{
    return std::make_unique<KeychainStore>(timeoutMs);
}
