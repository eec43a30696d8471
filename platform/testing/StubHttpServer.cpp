/*
 * Accepts connections on a loopback port, gathers each request until its head is complete, notes
 * its target and writes the answer set at that moment. Everything runs in Qt signal handlers on
 * the thread of the test, so nothing is accepted or answered unless its event loop runs. The
 * accepted sockets are remembered so that the destructor can cut those still alive.
 */
#include "platform/testing/StubHttpServer.h"

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace plat::testing {

namespace {
const char* reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}
}  // namespace

struct StubHttpServer::Impl {
    QTcpServer server;
    Answer answer;
    std::vector<std::string> targets;
    // The server owns the sockets; a QPointer turns null when its socket is deleted, so no entry
    // dangles.
    std::vector<QPointer<QTcpSocket>> open;  // kept so that silent ones stay open

    void accept() {
        // One signal may stand for several waiting connections, so all are taken.
        while (QTcpSocket* s = server.nextPendingConnection()) {
            open.emplace_back(s);
            // The buffer belongs to the connection's handler and outlives a single call, as a
            // request may arrive in pieces.
            auto received = std::make_shared<QByteArray>();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, received] {
                received->append(s->readAll());
                // The blank line ends the head; until it is there, the handler waits for more
                // bytes.
                int end = received->indexOf("\r\n\r\n");
                if (end < 0 || received->isEmpty()) return;
                QByteArray requestLine = received->left(received->indexOf("\r\n"));
                received->clear();
                QList<QByteArray> parts = requestLine.split(' ');
                // "GET /a?b=1 HTTP/1.1" splits at the spaces and gives "/a?b=1"; a line without a
                // second part is recorded as an empty target, so the count still rises.
                targets.push_back(parts.size() > 1 ? parts[1].toStdString() : std::string());
                respond(s);
            });
        }
    }

    void respond(QTcpSocket* s) {
        // The target is already recorded, so a test can see that a silent request arrived.
        if (answer.silent) return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " " + reason(answer.status) + "\r\n";
        head += "Content-Type: text/plain; charset=utf-8\r\nConnection: close\r\n";
        if (!answer.withoutLength) head += "Content-Length: " + QByteArray::number(qsizetype(answer.body.size())) + "\r\n";
        for (const auto& h : answer.headers) head += QByteArray::fromStdString(h.first + ": " + h.second + "\r\n");
        head += "\r\n";
        s->write(head);
        s->write(answer.body.data(), qint64(answer.body.size()));
        // Closes only once the pending bytes are written; for an answer without a length, this
        // close marks the end of the body.
        s->disconnectFromHost();
    }
};

StubHttpServer::StubHttpServer() : d_(std::make_unique<Impl>()) {
    QObject::connect(&d_->server, &QTcpServer::newConnection, &d_->server, [this] { d_->accept(); });
    // Port 0 lets the system pick a free one, which address() reads back.
    d_->server.listen(QHostAddress::LocalHost, 0);
}

StubHttpServer::~StubHttpServer() {
    // Drops the connection at once, without waiting for unsent data.
    for (auto& s : d_->open)
        if (s) s->abort();
}

void StubHttpServer::setAnswer(Answer answer) { d_->answer = std::move(answer); }

// Starts from a fresh Answer, so headers, silent and withoutLength set earlier go back to their
// defaults.
void StubHttpServer::setAnswer(int status, std::string body) {
    Answer a;
    a.status = status;
    a.body = std::move(body);
    d_->answer = std::move(a);
}

std::string StubHttpServer::address(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(d_->server.serverPort()) + pathAndQuery;
}

const std::vector<std::string>& StubHttpServer::targets() const { return d_->targets; }
int StubHttpServer::requestCount() const { return int(d_->targets.size()); }

std::string StubHttpServer::refusingAddress(const std::string& pathAndQuery) {
    // A port that was free a moment ago, closed again.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Read before closing, since a server that no longer listens reports port 0.
    quint16 port = probe.serverPort();
    probe.close();
    return "http://127.0.0.1:" + std::to_string(port) + pathAndQuery;
}

}  // namespace plat::testing
