/*
 * Shows the account's cloud slots and runs uploads, downloads and resets on them. Fetching takes
 * two steps, a token and then the slot list, after which arrSave is filled from the member's
 * object and the rows are rebuilt from it. The m_flow flag ties this together: while it is set,
 * row actions return at once and a request for the list is only noted in m_listStale, which
 * endFlow then honours. Replies come back through callbacks that hold a QPointer, so a reply may
 * arrive after the window is gone.
 */
#include "OnlineSaveWin.h"

#include "DisplayTree.h"
#include "GlobalConstant.h"
#include "Member.h"
#include "MainGameBase.h"
#include "Movie.h"
#include "UploadSaveWin.h"
#include "WindowRegistry.h"
#include "net/DownloadFile.h"
#include "util/RowList.h"

#include <QDir>
#include <QPointer>
#include <QUrl>

const QString OnlineSaveWin::URL_SWF_PATH = QStringLiteral("swfs/win/onlinesave");
const QString OnlineSaveWin::URL_ITEM = QStringLiteral("swfs/item/onlinesaveitem");

OnlineSaveWin::OnlineSaveWin(QQuickItem *container, Callback callback)
    : GameWin(container, URL_SWF_PATH), nFunction(std::move(callback))
{
    setObjectName(QStringLiteral("OnlineSaveWin"));
    nBackgroundAlpha = 0.6;
    startWindow();
}

QString OnlineSaveWin::saveFolder()
{
    return GlobalConstant::myDatabasePath + QLatin1Char('/') + GlobalConstant::mySaveFolderPath;
}

void OnlineSaveWin::fillSkin()
{
    GlobalConstant::setText(part(QStringLiteral("title")), QStringLiteral("网络存档"));
    if (!GlobalConstant::myMainGame) {
        // Saving needs a running game: the button goes for good.
        DisplayTree::removePart(DisplayTree::find(skin(), QStringLiteral("local_savegame")));
    }
    // The row list and its tap handlers are made once and kept, while the slot list is requested
    // again each time fillSkin runs.
    if (!m_rows) {
        m_rows = new RowList(part(QStringLiteral("content")), part(QStringLiteral("contentmask")),
                             QSizeF(ROW_WIDTH, ROW_HEIGHT), URL_ITEM, this);
        m_rows->onFill = [this](int i, QQuickItem *row) { fillRow(i, row); };
        m_rows->onTapParts({{QStringLiteral("upload"), [this](int i) { onUpload(i); }},
                            {QStringLiteral("download"), [this](int i) { onDownload(i); }},
                            {QStringLiteral("reset"), [this](int i) { onReset(i); }}});
    }
    getSaveList();
}

void OnlineSaveWin::initButtonEvent()
{
    wireButton(QStringLiteral("local_savegame"), [this] {
        if (WindowRegistry::open(QStringLiteral("SaveGameWin")))
            Dispose();
    });
    wireButton(QStringLiteral("local_loadgame"), [this] {
        if (WindowRegistry::open(QStringLiteral("LoadGameWin")))
            Dispose();
    });
    wireButton(QStringLiteral("close"), [this] { Dispose(); });
}

void OnlineSaveWin::getSaveList()
{
    // Requests made during a flow are not queued but set one flag: three layout passes during a
    // download lead to a single fetch when endFlow runs.
    if (m_flow) {
        m_listStale = true;
        return;
    }
    Member *member = GlobalConstant::myMember;
    if (!member)
        return;
    QPointer<OnlineSaveWin> self(this);
    member->getToken([self] {
        // The window and the global member are both checked again here, since either may be gone
        // by the time the token arrives.
        if (!self || !GlobalConstant::myMember)
            return;
        GlobalConstant::myMember->getGameSaveList([self] {
            if (self)
                self->refreshList();
        });
    });
}

void OnlineSaveWin::refreshList()
{
    if (GlobalConstant::myMember)
        CloudSlot::readList(GlobalConstant::myMember->nObject, &arrSave);
    if (m_rows && skin())
        m_rows->rebuild(int(arrSave.size()));
}

void OnlineSaveWin::fillRow(int index, QQuickItem *row)
{
    if (index < 0 || index >= arrSave.size())
        return;
    const CloudSlot &s = arrSave.at(index);
    const auto set = [row](const char *name, const QString &text) {
        GlobalConstant::setText(DisplayTree::part(row, QLatin1String(name)), text);
    };
    set("title_story", QStringLiteral("剧情"));
    set("title_country", QStringLiteral("国家"));
    set("title_datetime", QStringLiteral("年代"));
    set("title_savetime", QStringLiteral("时间"));
    set("num", QString::number(s.slot));
    // Time and summary cells are written only when the slot has them; otherwise the row item keeps
    // the text it came with.
    if (s.hasSaveTime)
        set("savetime", s.saveTime);
    if (s.hasSummary) {
        set("story", s.story);
        set("country", s.influence);
        set("datetime", s.gameTime);
    }
    for (const char *button : {"upload", "download", "reset"}) {
        QQuickItem *b = DisplayTree::part(row, QLatin1String(button));
        if (auto *movie = qobject_cast<Movie *>(b))
            movie->gotoAndStop(1);
        if (b)
            b->setProperty("row", index);
    }
}

void OnlineSaveWin::beginFlow()
{
    m_flow = true;
}

void OnlineSaveWin::endFlow(bool refetch)
{
    // Both flags are cleared before getSaveList, which would otherwise find m_flow still set, mark
    // the list stale again and return without fetching.
    m_flow = false;
    const bool stale = m_listStale;
    m_listStale = false;
    if (refetch || stale)
        getSaveList();
}

void OnlineSaveWin::onDownload(int index)
{
    if (m_flow || index < 0 || index >= arrSave.size())
        return;
    const CloudSlot s = arrSave.at(index);
    if (s.status == 0) {
        GlobalConstant::addInformationWin(1, QStringLiteral("无任何存档可下载。"));
        return;
    }
    const QUrl url(s.url, QUrl::StrictMode);
    // QUrl lower-cases the scheme, so an upper-case one passes; plain http, a relative path or an
    // address without a host ends here, before a folder is made or a flow begun.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        GlobalConstant::Log(QStringLiteral("cloud slot without a usable download address"));
        GlobalConstant::addInformationWin(1, QStringLiteral("下载失败！"));
        return;
    }
    QDir().mkpath(saveFolder());
    // A download is a flow too: no layout pass fetches the list meanwhile (its reply would
    // close the download's overlay), and no second transfer starts before it ends.
    beginFlow();
    QPointer<OnlineSaveWin> self(this);
    // One ending serves both callbacks of the download and asks for no refetch, as a download
    // leaves the cloud slots unchanged; only a layout pass noted meanwhile brings one.
    const auto ended = [self] {
        if (self)
            self->endFlow(false);
    };
    new DownloadFile(s.url, saveFolder(),
                     QStringLiteral("Save.") + GlobalConstant::getFileName2RandomTime() + QStringLiteral(".sqlite"),
                     ended, ended, true);
}

void OnlineSaveWin::onUpload(int index)
{
    if (m_flow || index < 0 || index >= arrSave.size())
        return;
    const CloudSlot s = arrSave.at(index);
    if (s.status == 2) {
        GlobalConstant::addInformationWin(1, QStringLiteral("存档位置异常，不能上传，请重置档位。"));
        return;
    }
    // Only the slot number goes into the callback: the list may be refreshed while the picker is
    // open, and an index into arrSave could then mean another slot.
    const int slot = s.slot;
    QPointer<OnlineSaveWin> self(this);
    // Opening the picker begins no flow; upload() does that once a save is picked, so closing the
    // picker without a choice leaves no flag to clear.
    new UploadSaveWin(GlobalConstant::winContainer, [self, slot](const QString &path, const QString &summary) {
        if (self)
            self->upload(slot, path, summary);
    });
}

void OnlineSaveWin::upload(int slot, const QString &path, const QString &summary)
{
    Member *member = GlobalConstant::myMember;
    if (!member)
        return;
    beginFlow();
    QPointer<OnlineSaveWin> self(this);
    // Every upload picked ends in exactly one of the two messages; a closed window's
    // outcome only shows its message.
    const auto onFailure = [self] {
        GlobalConstant::addInformationWin(1, QStringLiteral("存档上传失败！"));
        if (self)
            self->endFlow(false);
    };
    const auto onSuccess = [self, slot] {
        GlobalConstant::addInformationWin(1, QStringLiteral("存档上传成功！"));
        if (!self)
            return;
        // The callback is copied because the window that holds it is disposed before the call.
        // m_flow is cleared directly, as endFlow(true) would start a list fetch for a window about
        // to close.
        if (self->nFunction) {
            const Callback callback = self->nFunction;
            self->m_flow = false;
            self->Dispose();
            callback(slot);
            return;
        }
        self->endFlow(true);
    };
    // The path and summary are captured by value, since the references are only good for this
    // call. A failed token and a failed send share onFailure, so either one ends the flow.
    member->getToken(
        [slot, path, summary, onSuccess, onFailure] {
            if (!GlobalConstant::myMember)
                return;
            GlobalConstant::myMember->sendGameSave(slot, path, summary, GlobalConstant::getGameVersion(), onSuccess,
                                                   onFailure);
        },
        onFailure);
}

void OnlineSaveWin::onReset(int index)
{
    if (m_flow || index < 0 || index >= arrSave.size())
        return;
    const int slot = arrSave.at(index).slot;
    QPointer<OnlineSaveWin> self(this);
    GlobalConstant::addInformationWin(2, QStringLiteral("重置后该档位的网络存档将被清除且无法恢复，确定执行？"), false, QString(),
        [self, slot] {
            // The flow begins in this callback and not at the tap, so the list can still refresh
            // while the question is open. A closed window does not stop the reset: self only
            // guards the flow flags.
            Member *member = GlobalConstant::myMember;
            if (!member)
                return;
            if (self)
                self->beginFlow();
            const auto onFailure = [self] {
                GlobalConstant::addInformationWin(1, QStringLiteral("重置失败"));
                if (self)
                    self->endFlow(false);
            };
            const auto onSuccess = [self] {
                GlobalConstant::addInformationWin(1, QStringLiteral("重置成功"));
                if (self)
                    self->endFlow(true);
            };
            member->getToken(
                [slot, onSuccess, onFailure] {
                    if (GlobalConstant::myMember)
                        GlobalConstant::myMember->getOssPostsave2(slot, onSuccess, onFailure);
                },
                onFailure);
        });
}

void OnlineSaveWin::onRemoveFromStage()
{
    // The RowList object itself stays, so a later fillSkin finds m_rows set and goes straight to
    // the fetch.
    if (m_rows)
        m_rows->clear();
}
