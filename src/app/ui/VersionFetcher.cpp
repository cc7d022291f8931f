#include "app/ui/VersionFetcher.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace quendara {

namespace {
// The file holds a version number; anything much larger is not it.
constexpr qint64 kMaxBody = 64 * 1024;
}  // namespace

VersionFetcher::VersionFetcher(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {}

void VersionFetcher::fetch(const QString& url, std::function<void(const QByteArray&)> done, int timeoutMs) {
    const QUrl target(url.trimmed(), QUrl::StrictMode);
    if (url.trimmed().isEmpty() || !target.isValid() || (target.scheme() != "http" && target.scheme() != "https")) {
        // Answered from the event loop, as a real fetch would be.
        QTimer::singleShot(0, this, [done] { done({}); });
        return;
    }
    QNetworkRequest request(target);
    request.setHeader(QNetworkRequest::UserAgentHeader, "Quendara version check");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = network_->get(request);
    connect(reply, &QNetworkReply::finished, this, [reply, done] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A server's error page is not a version file.
        if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
            done({});
            return;
        }
        done(reply->read(kMaxBody));
    });
}

}  // namespace quendara
