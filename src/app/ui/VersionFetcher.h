#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QNetworkAccessManager;

namespace quendara {

// Fetches a small text file over HTTP. The answer is the body of a
// successful response, or empty when nothing usable came back (no address,
// no connection, an error status, or the time ran out).
class VersionFetcher : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 10000;

    explicit VersionFetcher(QObject* parent = nullptr);

    void fetch(const QString& url, std::function<void(const QByteArray& body)> done, int timeoutMs = kDefaultTimeoutMs);

private:
    QNetworkAccessManager* network_ = nullptr;
};

}  // namespace quendara
