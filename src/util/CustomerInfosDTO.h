#pragma once
#include <QString>
#include <QtGlobal>

// Device data handed to two account requests (which do not send it).
struct CustomerInfosDTO {
    quint8 brandCode = 0;
    quint8 softwareType = 0;
    QString lac;
    QString cellId;
    QString width;
    QString height;
    QString imei;
    QString imsi;
    QString model;
    QString version;
};
