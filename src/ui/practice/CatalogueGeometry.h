#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

// Where the catalogue's background picture draws its button faces and where the window lays
// its click areas, grid and totals over them. The picture generator and the window share it,
// so the faces and the areas cannot drift apart. Designed for the 800 layout; the 1024 layout
// is the same drawing a quarter larger, with a taller grid.
namespace vorlane::ui::catalogue {

enum Area {
    NewQuestions,
    WrongQuestions,
    ReviewQuestions,
    Settings,
    Close,
    Entry,
    Import,
    Recite,
    Favourites,
    AreaCount
};

struct Geometry
{
    QSize window;
    QRect grid;
    QRect totals;
    std::array<QRect, AreaCount> areas;
};

inline QRect scaled(const QRect &r, double f)
{
    return QRect(qRound(r.x() * f), qRound(r.y() * f), qRound(r.width() * f), qRound(r.height() * f));
}

inline Geometry geometry(bool compact)
{
    // The grid and the totals fill the band between the title and the buttons: more rows, and
    // totals tall enough to read at a glance.
    const Geometry design { QSize(761, 480), QRect(25, 106, 600, 256), QRect(640, 106, 96, 256),
        // 系统设置 and 关闭 are wide enough for four characters at a readable size.
        { QRect(114, 373, 69, 31), QRect(185, 373, 69, 31), QRect(255, 373, 69, 31), QRect(474, 376, 58, 24),
            QRect(536, 376, 58, 24), QRect(325, 373, 69, 31), QRect(395, 373, 69, 31), QRect(40, 373, 69, 31),
            QRect(667, 373, 69, 31) } };
    if (compact)
        return design;
    const double f = 1.25;
    Geometry large { QSize(qRound(design.window.width() * f), qRound(design.window.height() * f)),
        scaled(design.grid, f), scaled(design.totals, f), {} };
    for (int i = 0; i < AreaCount; ++i)
        large.areas[i] = scaled(design.areas[i], f);
    // The larger screen has room for more rows: the grid and the totals reach down to just
    // above the buttons instead of leaving an empty band.
    const int bottom = large.areas[NewQuestions].top() - 14;
    large.grid.setBottom(bottom);
    large.totals.setBottom(bottom);
    return large;
}

inline QString areaCaption(int area)
{
    static const char *const captions[] = { QT_TRANSLATE_NOOP("CatalogueWindow", "练习新题"),
        QT_TRANSLATE_NOOP("CatalogueWindow", "错题重做"), QT_TRANSLATE_NOOP("CatalogueWindow", "习题重温"),
        QT_TRANSLATE_NOOP("CatalogueWindow", "系统设置"), QT_TRANSLATE_NOOP("CatalogueWindow", "关闭"),
        QT_TRANSLATE_NOOP("CatalogueWindow", "试题录入"), QT_TRANSLATE_NOOP("CatalogueWindow", "导入试题"),
        QT_TRANSLATE_NOOP("CatalogueWindow", "背题"), QT_TRANSLATE_NOOP("CatalogueWindow", "我的收藏") };
    return QCoreApplication::translate("CatalogueWindow", captions[area]);
}

inline QString backgroundPath(bool compact)
{
    return compact ? QStringLiteral("pic/kmmc800.png") : QStringLiteral("pic/kmmc1024.png");
}

} // namespace vorlane::ui::catalogue
